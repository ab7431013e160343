#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>

// Every picture the game shows. (First cut: only what the game core needs so far.)
class ArtProvider {
public:
    QImage DefaultCustomImage();
    QPixmap ReservePreview(qint16 piles, qint16 cards);
    QPixmap GoalPreview(qint16 baseRank, qint16 cards);
    QPixmap HomePreview(qint16 piles, qint16 suits);

    // Card backs. Until the picture library lands these are stand-ins, defined in
    // ArtProviderDeckStub.cpp (delete that file at the merge).
    static constexpr QSize kCardSize{71, 96};
    QPixmap DeckBack(int deck, QSize size = kCardSize, qreal dpr = 1.0);
    int DeckCount();
    int DeckGroup(int deck);
    // Counted list: element 0 the count as text, then the group names.
    QStringList DeckGroups();
    // A notice that the background and deck pictures may be let go.
    void BackgroundDone();

    // Card faces (1..52 = suit * 13 + rank + 1) and place markers for the board. Stand-ins
    // defined in ArtProviderBoardStub.cpp (delete that file at the merge).
    QPixmap CardFace(int card, QSize size = kCardSize, qreal dpr = 1.0);
    QPixmap PlaceMarker(int code, QSize size = kCardSize, qreal dpr = 1.0);
    void CardFacesDone() {}
    void PlaceMarkersDone() {}
};
