#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

// What a box on the board shows. The board turns it into a picture at the size it is shown,
// so cards stay crisp at any scale.
struct BoxPicture {
    enum Kind { None, Face, Back, Marker };
    Kind kind = None;
    int id = 0; // face 1..52, deck index, or marker code

    bool operator==(const BoxPicture&) const = default;
};

// The boxes of the board: one array of boxes per kind, element 0 of each always there.
enum class BoxKind { Card, Home, Right, Res, Stock, Waste };
inline constexpr int kBoxKinds = 6;

// Card and marker boxes as the card-play engine uses them. Units are twips. The main window
// implements it on a graphics scene; tests use HeadlessBoard.
class BoardSurface {
public:
    virtual ~BoardSurface() = default;

    // A loaded element starts hidden, with the size of element 0.
    virtual void Load(BoxKind kind, int index) = 0;
    virtual void Unload(BoxKind kind, int index) = 0;
    virtual int Count(BoxKind kind) const = 0;

    virtual void SetPicture(BoxKind kind, int index, const BoxPicture& picture) = 0;
    virtual void Move(BoxKind kind, int index, double left, double top) = 0;
    virtual QPointF Position(BoxKind kind, int index) const = 0;
    virtual void SetSize(BoxKind kind, int index, double width, double height) = 0;
    virtual QSizeF Size(BoxKind kind, int index) const = 0;
    virtual void BringToFront(BoxKind kind, int index) = 0;
    virtual void SetVisible(BoxKind kind, int index, bool visible) = 0;
    // A carried card moves with the card it is put in (position relative to it); -1 puts it back on the
    // board.
    virtual void SetContainer(int card, int parentCard) = 0;
    virtual void ToolbarToFront() = 0;
    // A box put down where it goes: brought to the front, shown, moved there and given its
    // picture, in that order; one call for the deal's hundred and some placements.
    virtual void PutDown(BoxKind kind, int index, double left, double top, const BoxPicture& picture) {
        BringToFront(kind, index);
        SetVisible(kind, index, true);
        Move(kind, index, left, top);
        SetPicture(kind, index, picture);
    }

    // A box carried to where it goes: brought to the front, shown, moved from where it lies in
    // `steps` equal steps and once more onto the place, then given its picture.
    virtual void Glide(BoxKind kind, int index, int steps, double left, double top,
                       const BoxPicture& picture) {
        BringToFront(kind, index);
        SetVisible(kind, index, true);
        const QPointF from = Position(kind, index);
        for (int i = 1; i <= steps; ++i)
            Move(kind, index, from.x() + (left - from.x()) * i / steps,
                 from.y() + (top - from.y()) * i / steps);
        Move(kind, index, left, top);
        SetPicture(kind, index, picture);
    }
    // Elements 0..count-1 of a kind (element 0 is always there), each given the picture and
    // brought to the front in their order: the deal's hundred and some cards in one call.
    virtual void LoadBoxes(BoxKind kind, int count, const BoxPicture& picture) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) Load(kind, i);
            SetPicture(kind, i, picture);
            BringToFront(kind, i);
        }
    }
    // Every element of a kind but element 0 unloaded, and element 0 hidden.
    virtual void UnloadAll(BoxKind kind) {
        for (int i = Count(kind) - 1; i >= 1; --i)
            Unload(kind, i);
        SetVisible(kind, 0, false);
    }

    // Lets pending events run, so the board is painted and timers tick during a deal or a move.
    virtual void ProcessEvents() = 0;
    // While held, nothing is painted and no animation step waits; released, the board is shown
    // once as it then lies.
    virtual void HoldPainting(bool) {}
};

inline constexpr double kCardWidth = 1065;
inline constexpr double kCardHeight = 1440;
