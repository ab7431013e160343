#pragma once

#include "core/BoardSurface.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// A board without a window: it keeps the state of every box and counts what was done to it,
// for tests and for running the engine headless.
class HeadlessBoard : public BoardSurface {
public:
    struct Box {
        bool visible = false;
        QPointF pos;
        QSizeF size{kCardWidth, kCardHeight};
        BoxPicture picture;
        qint64 z = 0;
        int container = -1;
        int moves = 0; // Move calls since the box was loaded
    };

    HeadlessBoard();

    void Load(BoxKind kind, int index) override;
    void Unload(BoxKind kind, int index) override;
    int Count(BoxKind kind) const override;
    void SetPicture(BoxKind kind, int index, const BoxPicture& picture) override;
    void Move(BoxKind kind, int index, double left, double top) override;
    QPointF Position(BoxKind kind, int index) const override;
    void SetSize(BoxKind kind, int index, double width, double height) override;
    QSizeF Size(BoxKind kind, int index) const override;
    void BringToFront(BoxKind kind, int index) override;
    void SetVisible(BoxKind kind, int index, bool visible) override;
    void SetContainer(int card, int parentCard) override;
    void ToolbarToFront() override {}
    void PutDown(BoxKind kind, int index, double left, double top, const BoxPicture& picture) override;
    void Glide(BoxKind kind, int index, int steps, double left, double top,
               const BoxPicture& picture) override;
    void LoadBoxes(BoxKind kind, int count, const BoxPicture& picture) override;
    void UnloadAll(BoxKind kind) override;
    void ProcessEvents() override;
    void HoldPainting(bool hold) override { held = hold; }

    const Box* Find(BoxKind kind, int index) const;
    int processEventsCalls = 0;
    // Painting held (a game being re-applied before it is shown).
    bool held = false;
    // Called from ProcessEvents, so tests can act in the middle of a deal or a move.
    std::function<void()> onProcessEvents;

private:
    Box* Get(BoxKind kind, int index);
    // Indexed by kind: the engine makes about a thousand board calls a deal.
    std::array<std::vector<Box>, kBoxKinds> m_boxes;
    qint64 m_nextZ = 1;
};
