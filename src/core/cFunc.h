#pragma once

#include <QString>

#include <array>

// A list as read from the store: element 0 holds the number of entries as decimal text,
// elements 1 to that number the entries.
using CountedList = std::array<QString, 11>;

// The number of entries element 0 gives.
inline int CountOf(const CountedList& list) {
    return list[0].toInt();
}

// Numbered lists of ten text slots in the settings store, one section each: MRU lists
// ("MRU<n>", newest in slot 1, no gaps) and LIST lists ("LIST<n>", first free slot, gaps
// allowed). Nothing is cached: every call reads the slots afresh, so two users of one list
// never disagree.
class cFunc {
public:
    // Puts Sval in slot 1 and moves the others down, dropping slot 10; a value already in
    // the list (exactly, case counts) leaves the list as it is.
    void AddtoMRU(qint32 mType, const QString& Sval);
    // Slots kept in place; element 0 counts the non-empty ones.
    CountedList GetMRU(qint32 mType) const;
    qint16 GetMRUCount(qint32 mType) const;

    // Writes Sval into the first free slot. False when it is already there (case counts),
    // when every slot is taken, or when the store refused the write.
    bool AddtoLIST(qint32 mType, const QString& Sval);
    // The non-empty slots, packed in slot order.
    CountedList GetLIST(qint32 mType) const;
    // Frees the first slot holding RemVal (case ignored); the others keep their slots.
    // Always false.
    bool RemoveListItem(qint32 mType, const QString& RemVal);
    // True when a slot holds Sval, case ignored.
    bool IsExists(qint32 mType, const QString& Sval) const;

    qint16 GetMRU_Max() const { return kSlots; }
    qint16 GetLIST_Max() const { return kSlots; }

    void ClearMRU(qint32 mType);

private:
    static constexpr qint16 kSlots = 10;
    using Slots = std::array<QString, kSlots + 1>; // [1..10]
    static Slots Read(const QString& section);
    static bool Write(const QString& section, const Slots& slots);
};
