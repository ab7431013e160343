#include "customise/frmSoundsLogic.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "platform/mFileDialogs.h"

#include <QFileInfo>
#include <array>

const QString frmSoundsLogic::kRootImage = QStringLiteral("Root");
const QString frmSoundsLogic::kFileImage = QStringLiteral("File");
const QString frmSoundsLogic::kNoFileImage = QStringLiteral("NoFile");

namespace {

struct Group {
    const char* Key;
    const char* Text;
    int Events; // how many of cSound::Tags(), in their order, belong to it
};

// The counts cut the tag list into consecutive runs: tags 0 to 8 go to Game, 9 and 10 to Fav, and
// so on. They add up to 30, the length of kEventTexts. A new event needs its tag and text at the
// same position and its group's count raised, or later events get the wrong text or group.
constexpr std::array<Group, 7> kGroups{{
    {"Game", "Game", 9},
    {"Fav", "Favorites", 2},
    {"Pend", "Pending List", 2},
    {"Statistics", "Statistics", 4},
    {"Customize", "Customize", 5},
    {"Tools", "Tools", 5},
    {"Help", "Help", 3},
}};

// The events' texts, in the order of cSound::Tags().
constexpr std::array<const char*, 30> kEventTexts{
    "Select Dialog",
    "Start",
    "Move Card",
    "Undo",
    "Redo",
    "AutoPlay",
    "Pause Game",
    "Close Game",
    "Win",
    "Add to Favorites",
    "Organize Favorites",
    "Move to Pending List",
    "Organize Pending List",
    "Game Statistics",
    "Session Statistics",
    "High Score",
    "Log Statistics",
    "Toolbar",
    "Sounds",
    "Animation",
    "Background",
    "Deck",
    "Players",
    "AutoSave",
    "Hot Games",
    "Game History",
    "Options",
    "Rules",
    "Contents",
    "About",
};

bool IsSoundFile(const QString& path) {
    // Only existence as a file is tested, not the extension or the contents.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

void frmSoundsLogic::FillTree() {
    m_nodes.clear();
    m_nodes.append({QStringLiteral("m"), QStringLiteral("Sound Schemes"), kRootImage, QString(), -1});
    const QList<SoundTag>& tags = cSound::Tags();
    qsizetype event = 0;
    for (const Group& g : kGroups) {
        // Taken before the append, the size is the index the group is about to get: 1 for Game.
        const int parent = static_cast<int>(m_nodes.size());
        m_nodes.append({QLatin1String(g.Key), QLatin1String(g.Text), QLatin1String(g.Key), QString(), 0});
        // The event index runs on across the groups. If there are fewer tags than the counts
        // expect, the remaining groups get fewer events or none.
        for (int i = 0; i < g.Events && event < tags.size(); ++i, ++event) {
            const QString tag = QLatin1String(tags[event].Tag);
            m_nodes.append({QString(), QLatin1String(kEventTexts[static_cast<size_t>(event)]),
                            EventImage(tag), tag, parent});
        }
    }
}

QString frmSoundsLogic::EventImage(const QString& tag) {
    return gSound->GetSound(tag).isEmpty() ? kNoFileImage : kFileImage;
}

void frmSoundsLogic::Load() {
    FillTree();
    m_apply = m_play = m_remove = false;
    m_browse = true;
    m_text.clear();
    m_selected = 0;
    gSound->Sounds();
}

void frmSoundsLogic::NodeClick(int node) {
    if (node < 0 || node >= m_nodes.size()) return;
    m_selected = node;
    const QString tag = SelectedTag();
    // The root and the groups have no tag, so there is no file to show, play, replace or remove.
    if (tag.isEmpty()) {
        m_text.clear();
        m_browse = m_play = m_remove = false;
        return;
    }
    m_text = gSound->GetSound(tag);
    m_play = m_remove = !m_text.isEmpty();
    m_browse = true;
}

bool frmSoundsLogic::Browse() {
    // Starts where the shown file is, else among the default sounds.
    QString folder = QFileInfo(m_text).absolutePath();
    // Only the folder of the default file is used.
    if (m_text.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(gSound->GetDefault(QStringLiteral("Start.wav"))).absolutePath();
    const QString path = mFile::AskOpenFile(QStringLiteral("Choose a Sound"), folder,
                                            QStringLiteral("Sound Files (*.wav *.WAV)"));
    // An empty path or one that is not a file leaves the state as it was.
    if (!IsSoundFile(path)) return false;
    m_text = path;
    m_apply = m_play = true;
    return true;
}

void frmSoundsLogic::Apply() {
    // Cleared first, so the button goes off even when nothing gets stored.
    m_apply = false;
    const QString tag = SelectedTag();
    // The file is tested again because it may have vanished since it was chosen.
    if (tag.isEmpty() || !IsSoundFile(m_text)) return;
    Stored(gSound->SetSound(tag, m_text));
}

void frmSoundsLogic::Remove() {
    const QString tag = SelectedTag();
    if (tag.isEmpty()) return;
    m_text.clear();
    m_play = m_remove = false;
    // An empty path is what silences the event.
    Stored(gSound->SetSound(tag, QString()));
}

void frmSoundsLogic::Play() const {
    // Plays the path on show, so a browsed file can be heard before it is applied.
    gSound->Play(m_text);
}

QString frmSoundsLogic::SelectedTag() const {
    return m_selected >= 0 && m_selected < m_nodes.size() ? m_nodes[m_selected].Tag : QString();
}

void frmSoundsLogic::Stored(bool written) {
    // The index is not checked here: callers must first have found a non-empty SelectedTag, which
    // proves it in range. The picture is then read back from gSound rather than assumed, even
    // after a failed write.
    Node& node = m_nodes[m_selected];
    node.Image = EventImage(node.Tag);
    if (!written)
        UserMessages::MsgBox(QStringLiteral("The sound for \"%1\" could not be stored: the settings file "
                                            "cannot be written.")
                                 .arg(node.Text),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
}
