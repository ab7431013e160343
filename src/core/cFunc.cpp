/*
 * Keeps short lists of text in ten numbered slots of the settings store, under section names built
 * from a list number. The public methods read all the slots into an array and decide on that
 * snapshot; then the MRU side writes the whole array back, while the LIST side writes just the
 * slot that changes. Adding compares text exactly, but removal and lookup go through SameText,
 * which ignores case.
 */
#include "core/cFunc.h"

#include "core/mRegistry.h"

namespace {
QString MruSection(qint32 mType) {
    return QStringLiteral("MRU%1").arg(mType);
}
QString ListSection(qint32 mType) {
    return QStringLiteral("LIST%1").arg(mType);
}
QString SlotName(int slot) {
    return QString::number(slot);
}
// An empty slot is a free one, never an entry that matches.
bool SameText(const QString& slot, const QString& value) {
    return !slot.isEmpty() && slot.toUpper() == value.toUpper();
}
} // namespace

cFunc::Slots cFunc::Read(const QString& section) {
    Slots slots;
    for (int i = 1; i <= kSlots; ++i)
        slots[i] = mRegistry::GetRegString(section, SlotName(i), QString());
    return slots;
}

// The ten slots in one write, so a failure leaves the list as it was, never half shifted.
bool cFunc::Write(const QString& section, const Slots& slots) {
    QList<QPair<QString, QString>> values;
    for (int i = 1; i <= kSlots; ++i)
        values.append({SlotName(i), slots[i]});
    return mRegistry::SaveRegStrings(section, values);
}

void cFunc::AddtoMRU(qint32 mType, const QString& Sval) {
    if (Sval.isEmpty()) return; // it would read back as a free slot, a gap in the list
    const QString section = MruSection(mType);
    const Slots old = Read(section);
    for (int i = 1; i <= kSlots; ++i)
        if (old[i] == Sval) return;
    Slots next;
    next[1] = Sval;
    // With A and B in slots 1 and 2, adding C gives C, A, B. The loop stops at old[9], so the
    // oldest entry of a full list falls out.
    for (int i = 2; i <= kSlots; ++i)
        next[i] = old[i - 1];
    Write(section, next);
}

CountedList cFunc::GetMRU(qint32 mType) const {
    const Slots slots = Read(MruSection(mType));
    CountedList list;
    int count = 0;
    for (int i = 1; i <= kSlots; ++i) {
        list[i] = slots[i];
        if (!slots[i].isEmpty()) ++count;
    }
    list[0] = QString::number(count);
    return list;
}

qint16 cFunc::GetMRUCount(qint32 mType) const {
    return qint16(CountOf(GetMRU(mType)));
}

bool cFunc::AddtoLIST(qint32 mType, const QString& Sval) {
    if (Sval.isEmpty()) return false;
    const QString section = ListSection(mType);
    const Slots slots = Read(section);
    for (int i = 1; i <= kSlots; ++i)
        if (slots[i] == Sval) return false;
    // The duplicate pass must finish before this one: with slots A, empty, B, adding B has to be
    // refused even though slot 2 is free.
    for (int i = 1; i <= kSlots; ++i)
        if (slots[i].isEmpty()) return mRegistry::SaveRegString(section, SlotName(i), Sval);
    return false;
}

CountedList cFunc::GetLIST(qint32 mType) const {
    const Slots slots = Read(ListSection(mType));
    CountedList list;
    int count = 0;
    // Slots A, empty, B come out as elements 1 = A and 2 = B with "2" in element 0, so a position
    // here need not be the slot's number in the store.
    for (int i = 1; i <= kSlots; ++i)
        if (!slots[i].isEmpty()) list[++count] = slots[i];
    list[0] = QString::number(count);
    return list;
}

bool cFunc::RemoveListItem(qint32 mType, const QString& RemVal) {
    const QString section = ListSection(mType);
    const Slots slots = Read(section);
    for (int i = 1; i <= kSlots; ++i) {
        if (SameText(slots[i], RemVal)) {
            // Saving empty text is what frees the slot; AddtoLIST can fill the gap later.
            mRegistry::SaveRegString(section, SlotName(i), QString());
            break;
        }
    }
    return false;
}

bool cFunc::IsExists(qint32 mType, const QString& Sval) const {
    const Slots slots = Read(ListSection(mType));
    for (int i = 1; i <= kSlots; ++i)
        if (SameText(slots[i], Sval)) return true;
    return false;
}

void cFunc::ClearMRU(qint32 mType) {
    Write(MruSection(mType), Slots{});
}
