#include "core/cPlay.h"

#include "core/Numbers.h"
#include "core/RuleValues.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cEngine.h"
#include "core/cGames.h"
#include "core/cSound.h"
#include "core/cTable.h"
#include "core/mCustomize.h"
#include "platform/ArtProvider.h"
#include "platform/BasicRnd.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// Draws nothing: the engine runs the same without a window.
class NullBoard : public BoardSurface {
public:
    void Load(BoxKind, int) override {}
    void Unload(BoxKind, int) override {}
    int Count(BoxKind) const override { return 1; }
    void SetPicture(BoxKind, int, const BoxPicture&) override {}
    void Move(BoxKind, int, double, double) override {}
    QPointF Position(BoxKind, int) const override { return {}; }
    void SetSize(BoxKind, int, double, double) override {}
    QSizeF Size(BoxKind, int) const override { return {kCardWidth, kCardHeight}; }
    void BringToFront(BoxKind, int) override {}
    void SetVisible(BoxKind, int, bool) override {}
    void SetContainer(int, int) override {}
    void ToolbarToFront() override {}
    void PutDown(BoxKind, int, double, double, const BoxPicture&) override {}
    void ProcessEvents() override {}
};

} // namespace

bool DragOK = false;
// Counts the cards carried on top of the grabbed one, not the grabbed card itself, so it is 0 for
// a single card.
qint16 DragCount = 0;
// MouseMove measures from this point, so the spot that was grabbed stays under the pointer.
QPoint MouseXY0;
// SnapBack puts a card back here when its drop is refused.
QPoint CardXY0;

cPlay::cPlay(cTable& table, const cGames& games, cEngine& engine)
    : m_table(table), m_games(games), m_engine(engine), m_nullBoard(std::make_unique<NullBoard>()),
      m_board(m_nullBoard.get()) {
    ResetTops();
}

cPlay::~cPlay() = default;

// Null brings back the board that draws nothing, so m_board is never null and its calls need no
// check. The board is not owned and must outlive its use here; nothing is redrawn by the switch.
void cPlay::SetBoard(BoardSurface* board) {
    m_board = board ? board : m_nullBoard.get();
}

// ---- readers ----

qint16 cPlay::Cell(qint16 id) const {
    // A card number outside the deal gives -1, here and in the readers below, so the -1 that
    // GetPicID returns for an empty place can be passed straight on.
    return ValidCard(id) ? m_cards[id].Cell : -1;
}
qint16 cPlay::Pile(qint16 id) const {
    return ValidCard(id) ? m_cards[id].Pile : -1;
}
qint16 cPlay::Pos(qint16 id) const {
    return ValidCard(id) ? m_cards[id].Pos : -1;
}
// An invalid card reads as face down, so callers that act on a face-down card must check the
// number first, as MoveCard does.
bool cPlay::FaceMode(qint16 id) const {
    return ValidCard(id) && m_cards[id].FaceMode;
}
qint16 cPlay::Num(qint16 id) const {
    return ValidCard(id) ? m_cards[id].Num : -1;
}
qint16 cPlay::Suit(qint16 id) const {
    return ValidCard(id) ? m_cards[id].Suit : -1;
}
qint16 cPlay::Suitpile(qint16 id) const {
    return ValidCard(id) ? m_cards[id].Suitpile : -1;
}

// Suits 1 and 3 share one colour, 0 and 2 the other. In a two-suit game the suits are 0 and 1, so
// each has its own colour.
qint16 cPlay::Color(qint16 id) const {
    if (!ValidCard(id)) return -1;
    return m_cards[id].Suit == 1 || m_cards[id].Suit == 3 ? 1 : 0;
}

qint16 cPlay::DeckValue(qint16 id) const {
    return id >= 0 && size_t(id) < m_deck.size() ? m_deck[id] : -1;
}

// As unsigned, a negative number becomes a huge one, so a single comparison checks both ends of
// the range. The table's spare pile passes this test.
bool cPlay::ValidPile(qint16 cell, qint16 pile) const {
    return unsigned(cell) < unsigned(kCellCount) && unsigned(pile) < unsigned(m_tables[cell].piles);
}

bool cPlay::PileExists(qint16 cell, qint16 pile) const {
    return ValidPile(cell, pile) && pile < m_games.Piles(cell);
}

// Gives -1 for an empty pile as well as for one that does not exist. The next free position is
// therefore the top plus one, which is 0 on an empty pile.
qint16 cPlay::GetTop(qint16 cell, qint16 pile) const {
    if (cell < 0 || cell >= kCellCount || pile < 0 || pile >= 21) return -1;
    return m_top[cell][pile];
}

// Positions above the top give -1 even if their slot is still filled, which happens while a run is
// being moved; Slot reads those.
qint16 cPlay::GetPicID(qint16 cell, qint16 pile, qint16 pos) const {
    if (!ValidPile(cell, pile) || pos < 0 || pos > GetTop(cell, pile)) return -1;
    return pos < m_tables[cell].length ? m_slots[SlotIndex(cell, pile, pos)] : -1;
}

qint16 cPlay::GetTopPicID(qint16 cell, qint16 pile) const {
    return GetPicID(cell, pile, GetTop(cell, pile));
}

// Asking for the place just above the top makes ClosedBelow return the kept count instead of
// walking through the pile.
qint16 cPlay::ClosedCards(qint16 pile) const {
    return ClosedBelow(pile, qint16(GetTop(ccHome, pile) + 1));
}

qint16 cPlay::ClosedBelow(qint16 pile, qint16 pos) const {
    if (pile < 0 || pile >= 21) return 0;
    // Where a card goes (above the top), every face-down card of the pile is below it.
    if (pos > GetTop(ccHome, pile)) return m_closed[pile];
    // Inside the pile the cards are counted one by one, leaving out the card at pos itself. With
    // positions 0 to 3 face down and 4 and 5 open, pos 2 gives 2 and pos 5 gives 4.
    const qint16 top = qint16(pos - 1);
    qint16 closed = 0;
    for (qint16 p = 0; p <= top; ++p) {
        qint16 id = GetPicID(ccHome, pile, p);
        if (id >= 0 && !m_cards[id].FaceMode) ++closed;
    }
    return closed;
}

// ---- changes ----

void cPlay::ChangeFaceMode(qint16 id, bool fMode) {
    if (!ValidCard(id)) return;
    m_board->SetPicture(BoxKind::Card, id, fMode ? m_cards[id].FacePicture : m_backPicture);
    SetFace(m_cards[id], fMode);
}

// Keeps m_closed equal to the number of face-down cards in each tableau pile. The count moves only
// when the face really changes, so setting the same face twice does no harm. The card's Cell and
// Pile must already name the pile that is to be counted.
void cPlay::SetFace(CardRec& c, bool face) {
    if (c.FaceMode != face && c.Cell == ccHome && c.Pile >= 0 && c.Pile < 21)
        m_closed[c.Pile] = qint16(m_closed[c.Pile] + (face ? -1 : 1));
    c.FaceMode = face;
}

void cPlay::ChangeDecks() {
    // Kept for cards turned down or placed face down later; the loop repaints those that show
    // their backs now.
    m_backPicture = {BoxPicture::Back, mCustomize::GetDeckIndex()};
    for (qsizetype id = qsizetype(m_cards.size()) - 1; id >= 0; --id) {
        if (!m_cards[id].FaceMode) m_board->SetPicture(BoxKind::Card, int(id), m_backPicture);
    }
}

void cPlay::ClearAll() {
    // A deal or move still running further up the call stack compares this with the value it
    // remembered, and stops before it touches the emptied tables.
    ++m_dealCounter;
    // A drag cut short by a new game must not carry over to the next table.
    DragOK = false;
    DragCount = 0;
    m_dragList.clear();
    for (BoxKind k : {BoxKind::Card, BoxKind::Home, BoxKind::Right, BoxKind::Res})
        m_board->UnloadAll(k);
    m_board->SetVisible(BoxKind::Stock, 0, false);
    m_board->SetVisible(BoxKind::Waste, 0, false);
    for (PileTable& t : m_tables)
        t = {};
    m_slots.clear();
    m_cards.clear();
    m_deck.clear();
    ResetTops();
    m_totalCards = 0;
    m_baseRank = 0;
    // A drag stretches the box of the grabbed card, so box 0 gets its plain size back for the next
    // game.
    m_board->SetSize(BoxKind::Card, 0, kCardWidth, kCardHeight);
}

QPointF cPlay::Place(qint16 cell, qint16 pile, qint16 pos) const {
    const int closed = cell == ccHome ? ClosedBelow(pile, pos) : 0;
    const cGames::Cord at = m_games.GetCord(cell, pile, pos, closed);
    return QPointF(at.x, at.y);
}

void cPlay::Relayout() {
    if (!Dealt() || Busy()) return;
    for (qint16 p = 0; p < m_games.Piles(ccGoal); ++p)
        MoveMarker(BoxKind::Right, ccGoal, p);
    for (qint16 p = 0; p < m_games.Piles(ccHome); ++p)
        MoveMarker(BoxKind::Home, ccHome, p);
    MoveMarker(BoxKind::Stock, ccStock, 0);
    for (qint16 cell : {qint16(ccHome), qint16(ccStock), qint16(ccGoal)})
        for (qint16 p = 0; p < 21; ++p)
            for (qint16 pos = 0; pos <= GetTop(cell, p); ++pos) {
                const QPointF at = Place(cell, p, pos);
                m_board->Move(BoxKind::Card, GetPicID(cell, p, pos), at.x(), at.y());
            }
}

void cPlay::MoveMarker(BoxKind kind, qint16 cell, qint16 pile) {
    const cGames::Cord at = m_games.GetCord(cell, pile, 0);
    m_board->Move(kind, pile, at.x, at.y);
}

// Inline: the deal's every placement comes through here.
inline void cPlay::SetCardAt(qint16 id, qint16 cell, qint16 pile, qint16 pos, bool face, bool clearOld) {
    if (!ValidCard(id) || !ValidPile(cell, pile) || pos < 0) return;
    CardRec& c = m_cards[id];
    // Counted face down where it lies, so it leaves its pile's count as it lies now.
    SetFace(c, true);
    // A card fresh from CreateCards lies in no pile yet, so FillStock passes clearOld as false.
    // The old top drops by one whichever position the card leaves, so a card from inside a pile
    // must take those above it along, as MoveCard does.
    if (clearOld && ValidPile(c.Cell, c.Pile)) {
        if (c.Pos >= 0 && c.Pos < m_tables[c.Cell].length) m_slots[SlotIndex(c.Cell, c.Pile, c.Pos)] = -1;
        --m_top[c.Cell][c.Pile];
    }
    // This can replace m_slots and shift the bases of the tables, so a slot index must be worked
    // out after it. The reference c points into m_cards and stays good.
    if (pos >= m_tables[cell].length) EnsurePileSize(cell, pos);
    m_slots[SlotIndex(cell, pile, pos)] = id;
    // The top is counted up, not set to pos, so callers must pass the first free position or the
    // two will disagree.
    ++m_top[cell][pile];
    c.Cell = cell;
    c.Pile = pile;
    c.Pos = pos;
    // Comes after the new Cell and Pile are stored, so that a face-down card is added to the count
    // of the pile it now lies in.
    SetFace(c, face);
}

void cPlay::EnsurePileSize(qint16 cell, qint16 pos) {
    // Every pile of a cell has the same length. Sized for a whole deal at the start, a table
    // grows here only for a pile longer than any deal makes, and then with room to spare.
    qint32 lengths[kCellCount];
    for (int k = 0; k < kCellCount; ++k)
        lengths[k] = m_tables[k].length;
    // Grows by at least 13 positions: a length of 20 asked for position 20 becomes 33, while
    // position 40 makes it 41.
    lengths[cell] = std::max<qint32>(pos + 1, lengths[cell] + 13);
    LayTables(lengths);
}

// The cells share one vector, each starting at its base and holding its piles one after another.
// Two piles of length 3 take 6 slots, so the next base is 6 higher. A longer cell moves those
// behind it, hence the copy of everything into a new vector.
void cPlay::LayTables(const qint32 (&lengths)[kCellCount]) {
    std::vector<qint16> slots;
    PileTable tables[kCellCount];
    qint32 base = 0;
    for (int k = 0; k < kCellCount; ++k) {
        tables[k] = {m_tables[k].piles, lengths[k], base};
        base += tables[k].piles * lengths[k];
    }
    slots.assign(size_t(base), qint16(-1));
    for (int k = 0; k < kCellCount; ++k) {
        // Slots beyond the old length keep the -1 they were filled with, which marks them as
        // empty.
        const qint32 keep = std::min(m_tables[k].length, lengths[k]);
        for (qint32 p = 0; p < tables[k].piles; ++p)
            for (qint32 q = 0; q < keep; ++q)
                slots[size_t(tables[k].base + p * lengths[k] + q)] =
                    m_slots[size_t(m_tables[k].base + p * m_tables[k].length + q)];
    }
    m_slots.swap(slots);
    // The old table sizes were needed to find the slots being copied, so they are replaced last.
    std::copy(std::begin(tables), std::end(tables), std::begin(m_tables));
}

// ---- the deal ----

std::optional<double> cPlay::GameNumberValue(const QVariant& gameNo) {
    // Text takes its own path through ParseNumber. Other types are converted by QVariant, and a
    // failed, infinite or NaN result counts as no number.
    if (gameNo.typeId() == QMetaType::QString) return ParseNumber(gameNo.toString().trimmed());
    bool ok = false;
    double v = gameNo.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool cPlay::Init(const QVariant& cGameNo) {
    auto number = GameNumberValue(cGameNo);
    if (!number) {
        UserMessages::MsgBox(QStringLiteral("\"%1\" is not a game number.").arg(cGameNo.toString()),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return false;
    }
    qint16 piles = m_games.Piles(ccHome);
    qint32 suits = m_games.SuitType();
    if (piles < 6 || piles > 10 || suits < scOneSuit || suits > scFourSuits || m_games.TotalCards() <= 0 ||
        m_games.Piles(ccGoal) < 0 || m_games.Piles(ccGoal) > 20 ||
        m_games.Cards(ccHome) > m_games.TotalCards()) {
        UserMessages::MsgBox(QStringLiteral("This game cannot be dealt: its rules are damaged."),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return false;
    }
    BusyScope busy(*this);
    ++m_dealCounter;

    m_gameNo = cGameNo;
    m_totalCards = m_games.TotalCards();
    m_backPicture = {BoxPicture::Back, DeckIndex()};
    SizeTables();
    ResetTops();
    Shuffle(*number);
    CreateCards();
    SetupGoals();
    ShowMarkers();
    FillStock();
    if (cSound* sound = m_table.Sound()) sound->StartGame();
    DealHome();
    return true;
}

void cPlay::SizeTables() {
    // Each cell keeps a spare pile, and each pile a spare position.
    auto table = [](int piles, int positions) {
        return piles >= 0 ? PileTable{qint16(std::min(piles + 1, 21)), positions + 1, 0} : PileTable{};
    };
    const qint16 p0 = m_games.Piles(ccHome);
    const qint16 waste = m_games.Piles(ccWaste), res = m_games.Piles(ccRes);
    m_tables[ccHome] = table(p0, int(RoundHalfEven(double(m_totalCards) / p0 + 13)));
    m_tables[ccStock] = table(m_games.Piles(ccStock), m_totalCards);
    m_tables[ccWaste] = waste > 0 ? table(waste, m_totalCards) : PileTable{};
    m_tables[ccGoal] = table(m_games.Piles(ccGoal), 13);
    m_tables[ccRes] = res > 0 ? table(res, 13) : PileTable{};
    qint32 base = 0;
    for (PileTable& t : m_tables) {
        t.base = base;
        base += t.piles * t.length;
    }
    m_slots.assign(size_t(base), qint16(-1));
    m_cards.assign(size_t(m_totalCards), CardRec{});
    m_deck.assign(size_t(m_totalCards), 0);
}

// A top of -1 means an empty pile; a 0 would claim that one card is already there.
void cPlay::ResetTops() {
    for (auto& cell : m_top)
        for (qint16& t : cell)
            t = -1;
    for (qint16& n : m_closed)
        n = 0;
}

// Draws card values from a shrinking pool, so each value comes up exactly once and m_deck ends as
// a permutation of 0 to n - 1.
void cPlay::Shuffle(double gameNo) {
    const int n = m_totalCards;
    m_pool.resize(size_t(n));
    for (int k = 0; k < n; ++k)
        m_pool[k] = qint16(k);
    // As in Basic, a negative argument puts the generator in a fixed state, so the same game
    // number gives the same deck again.
    BasicRnd::Rnd(-10);
    int remaining = n;
    for (int j = 0; j < n; ++j) {
        // Reseeding before each draw is part of the sequence; taking it out of the loop would
        // change the deal that belongs to a game number.
        BasicRnd::Randomize(gameNo);
        --remaining;
        // Half to even: x is never negative and x + 0.5 is exact (24-bit fraction times a
        // small count), so only a tie, found exactly, can need the odd result brought down.
        const double x = double(BasicRnd::Rnd()) * remaining;
        // The index lies between 0 and remaining, both included, and remaining is the last pool
        // entry still in use. An x of 2.5 gives 3, which is odd and exactly half away, so it
        // becomes 2; an x of 3.5 gives 4 and stays.
        int index = int(x + 0.5);
        if ((index & 1) && double(index) - x == 0.5) --index;
        m_deck[j] = m_pool[index];
        // The last unused value fills the gap, so the unused ones stay together at the front
        // without shifting the rest.
        m_pool[index] = m_pool[remaining];
    }
}

qint16 cPlay::DeckIndex() {
    const int decks = gArtProvider->DeckCount();
    if (decks != m_deckCount) {
        m_deckIndex.Forget();
        m_deckCount = decks;
    }
    return m_deckIndex.Get(&mCustomize::GetDeckIndex);
}

qint16 cPlay::SuitOfValue(qint16 v) const {
    switch (m_games.SuitType()) {
    case scFourSuits:
        return qint16((v % 52) / 13);
    case scTwoSuits:
        return qint16((v % 52) / 26);
    default:
        return 0;
    }
}

void cPlay::CreateCards() {
    m_board->LoadBoxes(BoxKind::Card, m_totalCards, m_backPicture);
    for (qint16 b = 0; b < m_totalCards; ++b) {
        qint16 v = m_deck[b];
        CardRec& c = m_cards[b];
        c = CardRec{};
        c.Num = qint16(v % 13);
        c.Suit = SuitOfValue(v);
        c.Suitpile = qint16(v / 13);
        c.FaceMode = false;
        c.FacePicture = {BoxPicture::Face, c.Num + c.Suit * 13 + 1};
    }
    for (int i = 1; i <= m_games.Piles(ccGoal); ++i)
        m_board->Load(BoxKind::Right, i);
    for (int i = 1; i <= m_games.Piles(ccHome); ++i)
        m_board->Load(BoxKind::Home, i);
    for (int i = 1; i <= m_games.Piles(ccRes); ++i)
        m_board->Load(BoxKind::Res, i);
    if (gArtProvider) gArtProvider->CardFacesDone();
    m_board->ProcessEvents();
}

void cPlay::SetupGoals() {
    for (int p = 0; p < m_games.Piles(ccGoal); ++p) {
        m_board->SetPicture(BoxKind::Right, p, {BoxPicture::Marker, 13});
        MoveMarker(BoxKind::Right, ccGoal, p);
        m_board->SetVisible(BoxKind::Right, p, true);
    }
}

void cPlay::ShowMarkers() {
    qint16 empty = m_games.EmptyNum();
    int marker = empty == 13 ? 14 : empty;
    for (int p = 0; p < m_games.Piles(ccHome); ++p) {
        m_board->SetPicture(BoxKind::Home, p, {BoxPicture::Marker, marker});
        MoveMarker(BoxKind::Home, ccHome, p);
        m_board->SetVisible(BoxKind::Home, p, true);
    }
    if (gArtProvider) gArtProvider->PlaceMarkersDone();
}

void cPlay::FillStock() {
    m_board->SetPicture(BoxKind::Stock, 0, {BoxPicture::Marker, m_games.StockNum() + 14});
    MoveMarker(BoxKind::Stock, ccStock, 0);
    m_board->SetVisible(BoxKind::Stock, 0, true);
    const quint64 deal = m_dealCounter;
    for (qint16 c = 0; c < m_totalCards && m_dealCounter == deal; ++c)
        PlaceCard(c, ccStock, 0, qint16(GetTop(ccStock, 0) + 1), 0, false, false);
}

void cPlay::DealHome() {
    const int piles = m_games.Piles(ccHome);
    const int cards = m_games.Cards(ccHome);
    const int open = m_games.CardsOpen();
    const quint64 deal = m_dealCounter;
    for (int k = 0; k < cards && m_dealCounter == deal; ++k)
        DealFromStock(ccHome, qint16(k % piles), qint16(k / piles), k >= cards - open);
}

void cPlay::DealFromStock(qint16 cell, qint16 pile, qint16 pos, bool face) {
    qint16 card = GetTopPicID(ccStock, 0);
    // An empty stock is no error: the deal simply places nothing.
    if (card < 0) return;
    PlaceCard(card, cell, pile, pos, 2, face, true);
}

void cPlay::PlaceCard(qint16 id, qint16 cell, qint16 pile, qint16 pos, qint16 speed, bool fMode,
                      bool clearOld) {
    if (!ValidCard(id)) return;
    // Worked out before the card is recorded there, while the face-down count still describes the
    // pile as the card finds it.
    const QPointF to = Place(cell, pile, pos);
    const double x = to.x(), y = to.y();
    // With a speed, the card glides first and is recorded on arrival; without one it is recorded
    // at once and put down.
    if (speed > 0) {
        m_board->Glide(BoxKind::Card, id, speed, x, y, fMode ? m_cards[id].FacePicture : m_backPicture);
        SetCardAt(id, cell, pile, pos, fMode, clearOld);
        // Turned even where the place was refused.
        SetFace(m_cards[id], fMode);
    } else {
        SetCardAt(id, cell, pile, pos, fMode, clearOld);
        m_board->PutDown(BoxKind::Card, id, x, y, fMode ? m_cards[id].FacePicture : m_backPicture);
    }
    m_board->ProcessEvents();
}

// ---- moves ----

qint16 cPlay::Slot(qint16 cell, qint16 pile, qint16 pos) const {
    // Unlike GetPicID this ignores the top. Moving positions 5 to 7 takes the top from 7 to 6 and
    // then 5, so GetPicID would no longer give the card at 7.
    if (!ValidPile(cell, pile) || pos < 0 || pos >= m_tables[cell].length) return -1;
    return m_slots[SlotIndex(cell, pile, pos)];
}

void cPlay::MoveCard(qint16 id, qint16 dCell, qint16 dPile, qint16 dPos, qint32& tMod, qint16 speed,
                     qint16 mCards, bool dFace) {
    if (!ValidCard(id)) return;
    BusyScope busy(*this);
    const quint64 deal = m_dealCounter;
    const qint16 sCell = Cell(id), sPile = Pile(id), sPos = Pos(id);
    if (tMod != tmReplay) {
        // Refuse before anything changes: no card moves unrecorded.
        if (m_engine.GetTransID() >= cEngine::kMaxTrans) return;
        if (sCell == ccHome && sPos > 0) {
            qint16 below = GetPicID(ccHome, sPile, qint16(sPos - 1));
            if (below >= 0 && !FaceMode(below)) {
                tMod = tmTurnOver;
                ChangeFaceMode(below, true);
            }
        }
        m_engine.SaveTrans({.PicID = id,
                            .SCell = sCell,
                            .SPile = sPile,
                            .SPos = sPos,
                            .DCell = dCell,
                            .DPile = dPile,
                            .DPos = dPos,
                            .mCards = mCards,
                            .tMod = tMod});
    }
    PlaceCard(id, dCell, dPile, dPos, speed, dFace, true);
    for (qint16 i = 1; i <= mCards && m_dealCounter == deal; ++i) {
        // The carried cards are still in their old slots above the moved one.
        qint16 card = Slot(sCell, sPile, qint16(sPos + i));
        if (card < 0) break;
        m_board->SetContainer(card, -1);
        PlaceCard(card, dCell, dPile, qint16(dPos + i), 0, dFace, true);
    }
    if (m_dealCounter != deal) return;
    if (tMod != tmReplay && tMod != tmFaceDown) AutoMoveCheck();
    if (m_dealCounter != deal) return;
    if (m_table.Running()) m_table.CheckWin();
}

bool cPlay::DealRow() {
    if (Busy() || !Dealt() || GetTop(ccStock, 0) < 0) return false;
    if (!RoomOrTell()) return false;
    BusyScope busy(*this);
    const quint64 deal = m_dealCounter;
    m_engine.StartMulti();
    for (qint16 p = 0; p < m_games.Piles(ccHome) && m_dealCounter == deal; ++p) {
        if (GetTop(ccStock, 0) < 0) break;
        qint32 kind = tmFaceUp;
        MoveCard(GetTopPicID(ccStock, 0), ccHome, p, qint16(GetTop(ccHome, p) + 1), kind, 2, 0, true);
    }
    if (m_dealCounter == deal) m_engine.EndMulti();
    return true;
}

void cPlay::AutoMoveCheck() {
    if (!m_table.Playing()) return;
    const quint64 deal = m_dealCounter;
    const bool ak = m_games.AK(ccHome) != 0;
    for (qint16 b = 0; b < m_games.Piles(ccHome); ++b) {
        if (!m_table.Running() || m_dealCounter != deal) return;
        const qint16 top = GetTop(ccHome, b);
        if (top < 12) continue;
        for (qint16 m = top; m > 0; --m) {
            if (!CheckOrder(GetPicID(ccHome, b, qint16(m - 1)), GetPicID(ccHome, b, m), m_games.MultiOrder(),
                            ak))
                break;
            if (Num(GetTopPicID(ccHome, b)) == m_baseRank && top - m == 11) {
                MoveRun(b);
                break;
            }
        }
    }
}

qint16 cPlay::RunFoundation(qint16 group) const {
    // A foundation never holds more than one run: a lone Ace may already sit on the group's own.
    if (PileExists(ccGoal, group) && GetTop(ccGoal, group) < 0) return group;
    for (qint16 e = 0; e < m_games.Piles(ccGoal) && e < 8; ++e) {
        if (GetTop(ccGoal, e) < 0) return e;
    }
    return -1;
}

void cPlay::MoveRun(qint16 pile) {
    const quint64 deal = m_dealCounter;
    const qint16 f = RunFoundation(Suitpile(GetTopPicID(ccHome, pile)));
    if (f < 0) return;
    m_engine.StartMulti();
    for (int i = 0; i < 13; ++i) {
        // A game ended meanwhile leaves the group open, as the move list expects.
        if (!m_table.Running() || m_dealCounter != deal) return;
        qint32 kind = tmMove;
        MoveCard(GetTopPicID(ccHome, pile), ccGoal, f, qint16(GetTop(ccGoal, f) + 1), kind, 1, 0, true);
    }
    if (m_dealCounter == deal) m_engine.EndMulti();
}

bool cPlay::RoomOrTell() const {
    const auto why = m_engine.WhyNoRoomForUserAction();
    if (why) UserMessages::MsgBox(*why, UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
    return !why;
}

// ---- the mouse ----

void cPlay::MouseDown(qint16 picID, qint16 cell, qint16 pile, qint16 pos) {
    if (Busy() || !ValidCard(picID)) return;
    switch (cell) {
    case ccHome: {
        const qint16 top = GetTop(ccHome, pile);
        if (pos == top) {
            DragOK = true;
            break;
        }
        DragCount = qint16(top - pos);
        if (!FaceMode(picID)) return; // a face-down card ignores the press altogether
        if (IsRunMovable(picID, DragCount)) {
            DragOK = true;
            // Entry 0 stays -1, so the index of a carried card is also its distance from the
            // grabbed one.
            m_dragList = QVector<qint16>(DragCount + 1, -1);
            for (qint16 i = 1; i <= DragCount; ++i) {
                qint16 card = GetPicID(ccHome, pile, qint16(pos + i));
                m_dragList[i] = card;
                m_board->SetContainer(card, picID);
                // Inside the grabbed card's box, places count from its corner. That box is then
                // stretched to show the cards: two carried ones add 500 to its height.
                m_board->Move(BoxKind::Card, card, 0, 250.0 * i);
            }
            m_board->SetSize(BoxKind::Card, picID, kCardWidth, DragCount * 250.0 + kCardHeight);
        } else {
            DragCount = 0;
        }
        break;
    }
    case ccStock:
        DealRow();
        break;
    case ccGoal:
        // Only the top card: one taken from under others would leave a hole in the pile.
        if (pos == GetTop(ccGoal, pile)) DragOK = true;
        break;
    default:
        break;
    }
    if (DragOK) m_board->BringToFront(BoxKind::Card, picID);
    m_board->ToolbarToFront();
}

void cPlay::MouseMove(qint16 picID, qint16, qint16, float x, float y) {
    if (!ValidCard(picID)) return;
    QPointF at = m_board->Position(BoxKind::Card, picID);
    // x and y are measured within the card, so the difference from the press is the step to take:
    // pressed at 300 and now at 340, the card moves by 40. Only the board changes, not the card's
    // record.
    m_board->Move(BoxKind::Card, picID, at.x() + x - MouseXY0.x(), at.y() + y - MouseXY0.y());
}

bool cPlay::HitTest(qint16 picID, qint16 cell, qint16 pile, qint16 pos, bool overlap) const {
    const QPointF at = m_board->Position(BoxKind::Card, picID);
    const qint32 ax = qint32(RoundHalfEven(at.x())), ay = qint32(RoundHalfEven(at.y()));
    const qint32 ax2 = ax + 1065, ay2 = ay + 1440;
    const QPointF place = Place(cell, pile, pos);
    const qint32 bx = qint32(place.x()), by = qint32(place.y());
    const qint32 bx2 = bx + 1065, by2 = by + 1440;
    // The strict test wants the centre of the card inside the place; the loose one accepts any
    // overlap. Edges that merely touch do not count in either.
    if (!overlap) {
        const qint32 cx = qint32(RoundHalfEven(ax + 532.5)), cy = ay + 720;
        return bx < cx && cx < bx2 && by < cy && cy < by2;
    }
    return bx < ax2 && ax < bx2 && by < ay2 && ay < by2;
}

void cPlay::MouseUp(qint16 picID, qint16 cell, qint16 pile, qint16 pos) {
    if (!ValidCard(picID)) return;
    m_board->SetSize(BoxKind::Card, picID, kCardWidth, kCardHeight);
    if (Busy()) {
        SnapBack(picID, pile, pos);
        return;
    }
    for (bool overlap : {false, true}) {
        for (qint16 p = 0; p < m_games.Piles(ccHome); ++p) {
            const qint16 top = GetTop(ccHome, p);
            if (!HitTest(picID, ccHome, p, top, overlap)) continue;
            // Its own pile is where it came from, not a place to drop it.
            if ((cell == ccHome && p == pile) || !PileTakes(p, picID)) continue;
            if (!RoomOrTell()) {
                SnapBack(picID, pile, pos);
                return;
            }
            qint32 kind = tmMove;
            MoveCard(picID, ccHome, p, qint16(top + 1), kind, 1, DragCount, true);
            DragCount = 0;
            return;
        }
    }
    SnapBack(picID, pile, pos);
}

void cPlay::SnapBack(qint16 picID, qint16, qint16) {
    // The drag changed nothing but the board, so putting the pictures back is enough.
    m_board->Move(BoxKind::Card, picID, CardXY0.x(), CardXY0.y());
    for (qint16 i = 1; i <= DragCount && i < m_dragList.size(); ++i) {
        // Released from the grabbed card first, so that the position below is one on the table
        // again.
        m_board->SetContainer(m_dragList[i], -1);
        m_board->Move(BoxKind::Card, m_dragList[i], CardXY0.x(), CardXY0.y() + 250.0 * i);
        // The first card was brought to the front for the drag: the run goes back over it in order.
        m_board->BringToFront(BoxKind::Card, m_dragList[i]);
    }
    DragCount = 0;
}

void cPlay::DoubleClick(qint16 picID) {
    if (Busy() || !m_table.Playing() || !ValidCard(picID)) return;
    if (Cell(picID) != ccHome || Pos(picID) != GetTop(ccHome, Pile(picID))) return;
    for (qint16 e = 0; e < m_games.Piles(ccGoal) && e < 8; ++e) {
        const qint16 top = GetTop(ccGoal, e);
        if (!FoundationTakes(e, picID)) continue;
        if (!RoomOrTell()) return;
        qint32 kind = tmMove;
        MoveCard(picID, ccGoal, e, qint16(top + 1), kind, 1, 0, true);
        return;
    }
}

// ---- build rules ----

bool cPlay::PileTakes(qint16 pile, qint16 picID) const {
    if (!PileExists(ccHome, pile) || !ValidCard(picID)) return false;
    if (GetTop(ccHome, pile) < 0) return m_games.EmptyNum() == 13 || m_games.EmptyNum() == Num(picID);
    return CheckOrder(GetTopPicID(ccHome, pile), picID, m_games.Order(ccHome), m_games.AK(ccHome) != 0);
}

bool cPlay::FoundationTakes(qint16 foundation, qint16 picID) const {
    if (!PileExists(ccGoal, foundation) || !ValidCard(picID)) return false;
    const qint16 top = GetTop(ccGoal, foundation);
    if (top < 0) return Num(picID) == m_baseRank;
    // A foundation holds one run of thirteen and no more.
    return top < 12 && CheckOrder(GetTopPicID(ccGoal, foundation), picID, m_games.Order(ccGoal, foundation),
                                  m_games.AK(ccGoal) != 0);
}

bool cPlay::CheckNum(qint16 pB, qint16 pT, qint32 iNum, qint32 colorSuit, bool ak) const {
    if (!ValidCard(pB) || !ValidCard(pT)) return false;
    const int b = Num(pB), t = Num(pT);
    bool step = false;
    switch (iNum) {
    case rsDown:
        step = t == b - 1 || (ak && b == 0 && t == 12);
        break;
    case rsUp:
        step = t == b + 1 || (ak && b == 12 && t == 0);
        break;
    case rsEither:
        step = t == b - 1 || t == b + 1 || (ak && ((b == 12 && t == 0) || (b == 0 && t == 12)));
        break;
    default:
        return false;
    }
    if (!step) return false;
    switch (colorSuit) {
    case ctSameSuit:
        return SameSuit(pT, pB);
    case ctOtherColor:
        return DiffColor(pT, pB);
    case ctOtherSuit:
        return DiffSuit(pT, pB);
    case ctSameColor:
        return SameColor(pT, pB);
    default:
        return true;
    }
}

bool cPlay::CheckOrder(qint16 pB, qint16 pT, qint32 orderCode, bool ak) const {
    // The test of each downward order, by its code.
    static const qint32 kColorSuit[] = {ctSameSuit, ctOtherColor, ctSameColor, ctOtherSuit, ctRankOnly};
    if (orderCode == ocAnyCard) return true;
    if (orderCode < ocDownSameSuit || orderCode > ocDownRegardlessOfSuit) return false;
    return CheckNum(pB, pT, rsDown, kColorSuit[orderCode], ak);
}

bool cPlay::IsRunMovable(qint16 id, qint16 count) const {
    if (!ValidCard(id)) return false;
    const qint16 pile = Pile(id), pos = Pos(id);
    const bool ak = m_games.AK(ccHome) != 0;
    for (int q = pos; q < pos + count; ++q) {
        if (!CheckOrder(GetPicID(ccHome, pile, qint16(q)), GetPicID(ccHome, pile, qint16(q + 1)),
                        m_games.MultiOrder(), ak))
            return false;
    }
    return true;
}
