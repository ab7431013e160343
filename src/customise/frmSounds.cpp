/*
 * Shows a modal dialog over a logic object, m_logic, that owns the whole state; the widgets only
 * mirror it. The constructor loads the logic, builds one tree item per node and connects the
 * signals last. After that, a selection, Browse, Apply or Remove first calls the logic and then
 * ShowState, which copies the text, the button states and the selected node's picture back to the
 * widgets. The node's index ties the two sides together: it is the position in m_items and is also
 * stored in each item.
 */
#include "customise/frmSounds.h"

#include "platform/MenuIcons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A speaker crossed out, in the text colour, for a theme without a muted-speaker icon.
QIcon DrawnMutedSpeaker() {
    QIcon icon;
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    // Each size is drawn on its own, so the icon stays sharp without scaling one bitmap.
    for (int side : {16, 24, 32, 48}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The shape is laid out on a 16 by 16 grid. At side 48 the scale is 3, so the 1.6 pen
        // comes out 4.8 pixels wide.
        p.scale(side / 16.0, side / 16.0);
        QPainterPath speaker;
        speaker.moveTo(1, 5.5);
        speaker.lineTo(4, 5.5);
        speaker.lineTo(8, 2);
        speaker.lineTo(8, 14);
        speaker.lineTo(4, 10.5);
        speaker.lineTo(1, 10.5);
        speaker.closeSubpath();
        p.fillPath(speaker, ink);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 5.5), QPointF(15, 10.5));
        p.drawLine(QPointF(15, 5.5), QPointF(10, 10.5));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

// The table is local to the function because it copies constants defined in another source file;
// at namespace scope it could be built before they are. Keys must match exactly, including case,
// and an unknown key gives an empty icon.
QIcon frmSounds::Picture(const QString& image) {
    // The menus' pictures where one fits, so the dialog looks like the rest of the game.
    static const QList<std::pair<QString, QString>> kMenuPictures = {
        {frmSoundsLogic::kRootImage, QStringLiteral("FOLDER")},
        {frmSoundsLogic::kFileImage, QStringLiteral("Sounds")},
        {QStringLiteral("Game"), QStringLiteral("Q1")},
        {QStringLiteral("Fav"), QStringLiteral("AddFav")},
        {QStringLiteral("Pend"), QStringLiteral("AddPend")},
        {QStringLiteral("Statistics"), QStringLiteral("GameStat")},
        {QStringLiteral("Customize"), QStringLiteral("Background")},
        {QStringLiteral("Tools"), QStringLiteral("Options")},
        {QStringLiteral("Help"), QStringLiteral("Contents")},
    };
    for (const auto& [key, menuKey] : kMenuPictures)
        if (image == key) return mMenu::MenuIcon(menuKey);
    if (image == frmSoundsLogic::kNoFileImage)
        return QIcon::fromTheme(QStringLiteral("audio-volume-muted"), DrawnMutedSpeaker());
    return QIcon();
}

frmSounds::frmSounds(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Sounds"));
    auto* layout = new QVBoxLayout(this);
    // The user cannot resize the dialog: its size follows from its contents, chiefly the tree's
    // minimum size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tvSound = new QTreeWidget(this);
    tvSound->setObjectName(QStringLiteral("tvSound"));
    tvSound->setHeaderHidden(true);
    tvSound->setColumnCount(1);
    tvSound->setMinimumSize(360, 320);
    layout->addWidget(tvSound);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    Text1->setFont(font);
    layout->addWidget(Text1);

    // The pointer is taken by reference so that the member itself is set. Auto-default is turned
    // off because a focused button would otherwise take Enter; this way Enter goes to Close, the
    // default button.
    auto button = [this](QPushButton*& b, const char* name, const char* text) {
        b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
    };
    button(cmdRemove, "cmdRemove", "Remove");
    button(cmdPlay, "cmdPlay", "Play");
    button(cmdApply, "cmdApply", "Apply");
    button(cmdBrowse, "cmdBrowse", "Browse");
    button(cmdClose, "cmdClose", "Close");
    cmdClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdRemove, cmdPlay, cmdApply, cmdBrowse})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Load must come before FillTree, which reads the nodes it builds.
    m_logic.Load();
    FillTree();
    // The root is selected before the signals are connected, so this does not run NodeClick and
    // ShowState shows the state just as Load left it.
    tvSound->setCurrentItem(m_items.value(0));
    if (!m_items.isEmpty()) m_items[0]->setExpanded(true);
    ShowState();

    // Keys move the selection as clicks do; a click on the selected node reads it again.
    connect(tvSound, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { tvSound_NodeClick(item); });
    // Clicking another node fires both signals, and the second call just reads the same node
    // again. Clicking the node already selected replaces a browsed path with the event's current
    // file.
    connect(tvSound, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvSound_NodeClick(item); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmSounds::cmdBrowse_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmSounds::cmdApply_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSounds::cmdRemove_Click);
    // Playing changes no state, so nothing needs refreshing.
    connect(cmdPlay, &QPushButton::clicked, this, [this] { m_logic.Play(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSounds::FillTree() {
    tvSound->clear();
    m_items.clear();
    const auto& nodes = m_logic.Nodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const frmSoundsLogic::Node& n = nodes[i];
        // A parent stands before its children in the list, so its item already exists here. The
        // first group is node 1, and its first event, node 2, has Parent 1.
        auto* item = n.Parent < 0 ? new QTreeWidgetItem(tvSound) : new QTreeWidgetItem(m_items[n.Parent]);
        item->setText(0, n.Text);
        item->setIcon(0, Picture(n.Image));
        item->setData(0, NodeRole, i);
        if (!n.Tag.isEmpty()) item->setData(0, TagRole, n.Tag);
        m_items.append(item);
    }
}

void frmSounds::tvSound_NodeClick(QTreeWidgetItem* item) {
    // The current item can be null, for instance when the tree is cleared.
    if (!item) return;
    m_logic.NodeClick(item->data(0, NodeRole).toInt());
    ShowState();
}

void frmSounds::cmdBrowse_Click() {
    m_logic.Browse();
    ShowState();
}

void frmSounds::cmdApply_Click() {
    m_logic.Apply();
    ShowState();
}

void frmSounds::cmdRemove_Click() {
    m_logic.Remove();
    ShowState();
}

void frmSounds::ShowState() {
    Text1->setText(m_logic.Text1());
    // A path too long for the field is shown from its beginning.
    Text1->setCursorPosition(0);
    cmdRemove->setEnabled(m_logic.RemoveEnabled());
    cmdPlay->setEnabled(m_logic.PlayEnabled());
    cmdApply->setEnabled(m_logic.ApplyEnabled());
    cmdBrowse->setEnabled(m_logic.BrowseEnabled());
    // Only the selected item's picture is renewed, since Apply and Remove change no other node.
    const int selected = m_logic.Selected();
    if (selected >= 0 && selected < m_items.size())
        m_items[selected]->setIcon(0, Picture(m_logic.Nodes()[selected].Image));
}

void OpenSounds(QWidget* owner) {
    frmSounds dlg(owner);
    // Blocks until the dialog closes; a file browsed but not applied is then dropped with it.
    dlg.exec();
}
