#pragma once

#include <QImage>
#include <QPixmap>

// Every picture the game shows. (First cut: only what the game core needs so far.)
class ArtProvider {
public:
    QImage DefaultCustomImage();
    QPixmap ReservePreview(qint16 piles, qint16 cards);
    QPixmap GoalPreview(qint16 baseRank, qint16 cards);
    QPixmap HomePreview(qint16 piles, qint16 suits);
    int DeckCount() { return 7; }
    void CardFacesDone() {}
    void PlaceMarkersDone() {}
};
