/*
 * Keeps each box as a plain record in one vector per kind, so most board calls are an index lookup
 * and a few field writes. Calls on an index that is not loaded change no box, and Position and
 * Size then return default values. PutDown, Glide, LoadBoxes and UnloadAll write the end state of
 * the base class's step-by-step versions directly, so a change to those steps must be repeated
 * here.
 */
#include "core/HeadlessBoard.h"

#include <algorithm>
#include <functional>

// Element 0 must exist from the start: Load takes its size and UnloadAll writes to it.
HeadlessBoard::HeadlessBoard() {
    for (auto& list : m_boxes)
        list.push_back(Box{});
}

// The pointer holds only until a box of this kind is loaded or unloaded, as the vector may then
// move or drop it.
HeadlessBoard::Box* HeadlessBoard::Get(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
    return index >= 0 && size_t(index) < list.size() ? &list[index] : nullptr;
}

const HeadlessBoard::Box* HeadlessBoard::Find(BoxKind kind, int index) const {
    const auto& list = m_boxes[size_t(kind)];
    return index >= 0 && size_t(index) < list.size() ? &list[index] : nullptr;
}

void HeadlessBoard::Load(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
    // A box already loaded keeps its state. Loading index 5 when only element 0 exists makes boxes
    // 1 to 5.
    if (index < 0 || list.size() > size_t(index)) return;
    // Made in place and then given the size: filling from a copy on the stack stalls on every box.
    const size_t loaded = list.size();
    list.resize(size_t(index) + 1);
    for (size_t i = loaded; i < list.size(); ++i)
        list[i].size = list.front().size;
}

void HeadlessBoard::Unload(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
    // Only the last box can go, so several are unloaded from the highest index down. Element 0
    // stays.
    if (index > 0 && size_t(index) == list.size() - 1) list.pop_back();
}

int HeadlessBoard::Count(BoxKind kind) const {
    return int(m_boxes[size_t(kind)].size());
}

void HeadlessBoard::SetPicture(BoxKind kind, int index, const BoxPicture& picture) {
    if (Box* b = Get(kind, index)) b->picture = picture;
}

void HeadlessBoard::Move(BoxKind kind, int index, double left, double top) {
    if (Box* b = Get(kind, index)) {
        b->pos = QPointF(left, top);
        ++b->moves;
    }
}

QPointF HeadlessBoard::Position(BoxKind kind, int index) const {
    const Box* b = Find(kind, index);
    return b ? b->pos : QPointF();
}

void HeadlessBoard::SetSize(BoxKind kind, int index, double width, double height) {
    if (Box* b = Get(kind, index)) b->size = QSizeF(width, height);
}

QSizeF HeadlessBoard::Size(BoxKind kind, int index) const {
    const Box* b = Find(kind, index);
    return b ? b->size : QSizeF();
}

void HeadlessBoard::BringToFront(BoxKind kind, int index) {
    // One counter serves all kinds, so a higher z is in front across cards, stock and the rest.
    if (Box* b = Get(kind, index)) b->z = m_nextZ++;
}

void HeadlessBoard::SetVisible(BoxKind kind, int index, bool visible) {
    if (Box* b = Get(kind, index)) b->visible = visible;
}

void HeadlessBoard::PutDown(BoxKind kind, int index, double left, double top, const BoxPicture& picture) {
    if (Box* b = Get(kind, index)) {
        b->z = m_nextZ++;
        b->visible = true;
        b->pos = QPointF(left, top);
        ++b->moves;
        b->picture = picture;
    }
}

void HeadlessBoard::Glide(BoxKind kind, int index, int steps, double left, double top,
                          const BoxPicture& picture) {
    if (Box* b = Get(kind, index)) {
        b->z = m_nextZ++;
        b->visible = true;
        b->pos = QPointF(left, top);
        // Counts what the stepwise version would do: 10 steps and the final placing make 11 moves,
        // and a negative step count makes 1.
        b->moves += std::max(steps, 0) + 1;
        b->picture = picture;
    }
}

void HeadlessBoard::LoadBoxes(BoxKind kind, int count, const BoxPicture& picture) {
    if (count <= 0) return;
    // A count of 5 needs indexes 0 to 4. Boxes loaded earlier keep their size and position.
    Load(kind, count - 1);
    auto& list = m_boxes[size_t(kind)];
    for (int i = 0; i < count; ++i) {
        list[i].picture = picture;
        list[i].z = m_nextZ++;
    }
}

void HeadlessBoard::UnloadAll(BoxKind kind) {
    // Shrinking keeps the room, so the next deal loads its boxes without allocating.
    auto& list = m_boxes[size_t(kind)];
    list.resize(1);
    // Element 0 keeps its picture, position and size, and is only hidden.
    list.front().visible = false;
}

void HeadlessBoard::SetContainer(int card, int parentCard) {
    if (Box* b = Get(BoxKind::Card, card)) b->container = parentCard;
}

void HeadlessBoard::ProcessEvents() {
    // Counted before the callback runs, so the callback sees a number that includes this call.
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
}
