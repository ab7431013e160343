#include "core/HeadlessBoard.h"

#include <functional>

HeadlessBoard::HeadlessBoard() {
    for (auto& list : m_boxes)
        list.push_back(Box{});
}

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
    while (list.size() <= size_t(index)) {
        Box b;
        b.size = list.front().size;
        list.push_back(b);
    }
}

void HeadlessBoard::Unload(BoxKind kind, int index) {
    auto& list = m_boxes[size_t(kind)];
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

void HeadlessBoard::SetContainer(int card, int parentCard) {
    if (Box* b = Get(BoxKind::Card, card)) b->container = parentCard;
}

void HeadlessBoard::ProcessEvents() {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
}
