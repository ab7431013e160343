#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The game a player picked in the game-number dialog. The caller starts it as a new deal.
struct ChosenGame {
    QString GameName;
    QString GameNo; // digits only, no leading zeros
    QString Player; // "" when there are no players
};

namespace mChoose {

// The largest game number of the range: 10^rangeIndex - 1 (rangeIndex 1..15).
qint64 GetMaxNumber(qint16 rangeIndex);
// A number with thousands separators, as the range label and its message show it.
QString FormatNumber(qint64 n);
// The game number a typed text names, kept as typed: a number with an optional sign, decimal
// point and exponent (blanks around it allowed), above 0 and at most `max`. A comma is refused,
// so the text stays one that saved-game files can carry.
std::optional<QString> ParseGameNumber(const QString& text, qint64 max);

} // namespace mChoose

// What the game-number dialog runs, apart from its widgets.
class ChooseLogic {
public:
    // Reads the range, draws the proposed number, fills the games and the players.
    void Load();

    qint64 MaxNumber() const { return m_max; }
    // "0 and 999,999"
    QString RangeText() const;
    QString Proposal() const { return m_proposal; }
    const QStringList& Games() const { return m_games; }
    int GameIndex() const { return m_gameIndex; }
    const QStringList& Players() const { return m_players; }
    int PlayerIndex() const { return m_playerIndex; }

    // "Select": for an accepted number the chosen player becomes the current player and the
    // game to start is returned; otherwise the range message is shown and nothing changes.
    std::optional<ChosenGame> Select(int gameIndex, int playerIndex, const QString& text) const;
    void ShowRangeError() const;

private:
    void GetMaxNumber();
    void FillGames();
    void FillPlayers();

    qint64 m_max = 0;
    QString m_proposal;
    QStringList m_games;
    int m_gameIndex = -1;
    QStringList m_players;
    int m_playerIndex = -1;
};

// "Select a Game Number": pick a game and a player, type a number. Select (Enter) closes it
// with a result once the number is accepted; Cancel (Esc) closes it without one.
class frmChoose : public QDialog {
    Q_OBJECT
public:
    explicit frmChoose(QWidget* parent = nullptr);

    // Shows the dialog modally; the game to start, or nothing when cancelled.
    static std::optional<ChosenGame> Choose(QWidget* parent = nullptr);

    std::optional<ChosenGame> Result() const { return m_result; }

protected:
private:
    void Select();

    ChooseLogic m_logic;
    std::optional<ChosenGame> m_result;
    QComboBox* imcGames = nullptr;
    QComboBox* imcPlayer = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblRange = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSelect = nullptr;
};
