#include "library/frmSelect.h"

#include "core/SharedObjects.h"
#include "core/mCustomize.h"
#include "platform/AppIcon.h"
#include "platform/ArtProvider.h"
#include "platform/Centring.h"
#include "platform/ItemViews.h"
#include "platform/MenuIcons.h"

#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Holds each tree item's index into the logic's Tree().Nodes, the way back from an item to its
// node.
constexpr int kNodeRole = Qt::UserRole;
const QColor kCategoryColour(0, 0, 0);
const QColor kOpenCategoryColour(200, 0, 0);

// The menus' picture for each category.
QIcon CategoryIcon(const QString& key) {
    // Built once, on the first call. A key without an entry here gets the "Q1" picture.
    static const QHash<QString, QString> icons = {
        {"Org", "Editor"}, {"Std", "Q1"},       {"All", "Select"},   {"Pend", "OrgPend"},
        {"Fav", "OrgFav"}, {"Hot", "Hot"},      {"Inc", "AutoSave"}, {"Fin", "HighScore"},
        {"Save", "Save"},  {"rSave", "Recent"}, {"rOpen", "Open"},   {"rPlay", "History"},
    };
    // The same picture while open, so the open category's icon does not fade into its ground.
    const QPixmap normal = mMenu::MenuIcon(icons.value(key, QStringLiteral("Q1"))).pixmap(32, 32);
    QIcon icon(normal);
    icon.addPixmap(normal, QIcon::Selected);
    return icon;
}

// Draws a dot 6 pixels wide in the middle of a transparent 12 pixel square, leaving 3 pixels free
// on each side.
QIcon BulletIcon() {
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0x2a, 0x2a));
    p.drawEllipse(QRectF(3, 3, 6, 6));
    return QIcon(pm);
}

// The tree's, the lists' and the player box's pictures, by their picture keys.
QIcon Picture(const QString& key) {
    // Keys are first reduced to a number, so several keys can share one picture; a number not
    // handled here gives an empty icon.
    switch (mSelect::GetIconIndex(key)) {
    case 1:
        return mMenu::MenuIcon(QStringLiteral("Select"));
    case 2:
        return mMenu::MenuIcon(QStringLiteral("Q1"));
    case 3:
        return mCustomize::PlayerIcon();
    case 4:
    case 5:
        return mMenu::MenuIcon(QStringLiteral("FOLDER"));
    case 6:
        return BulletIcon();
    default:
        return {};
    }
}

// Dark text on the skin's light panels, whatever the desktop's colours.
template <class W> W* OnPanel(W* w) {
    // Transparent base and window colours let the skin beneath show through. The widget must be a
    // QFrame kind, because the frame is removed too.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(false);
    w->setFrameShape(QFrame::NoFrame);
    return w;
}

QListWidget* List(QWidget* parent, const char* name, const QRect& r) {
    auto* list = OnPanel(new QListWidget(parent));
    list->setObjectName(QLatin1String(name));
    list->setGeometry(r);
    return list;
}

// Places an empty, named label; the arguments tell this overload from the icon one above.
QLabel* Picture(QWidget* parent, const char* name, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

} // namespace

frmSelect::frmSelect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QStringLiteral("Select a Game"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(AppIcon());
    setFixedSize(788, 515);
    CentreOnFirstShow(this);

    imgMax = Picture(this, "imgMax", rect());
    imgMin = Picture(this, "imgMin", rect());
    if (gArtProvider) {
        imgMax->setPixmap(gArtProvider->SelectSkinMax());
        imgMin->setPixmap(gArtProvider->SelectSkinMin());
    }

    lvMain = List(this, "lvMain", QRect(24, 33, 177, 449));
    lvMain->setViewMode(QListView::IconMode);
    lvMain->setMovement(QListView::Static);
    lvMain->setResizeMode(QListView::Adjust);
    lvMain->setWordWrap(true);
    lvMain->setIconSize(QSize(32, 32));
    // Two columns of six: the twelve fit without scrolling.
    lvMain->setGridSize(QSize(88, 74));
    lvMain->setSpacing(0);
    lvMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The open category keeps its red caption on a soft ground, not the desktop's selection colours.
    QPalette open = lvMain->palette();
    open.setColor(QPalette::Highlight, QColor(0xe6, 0xdc, 0xbe));
    open.setColor(QPalette::HighlightedText, kOpenCategoryColour);
    lvMain->setPalette(open);

    tvRight = OnPanel(new QTreeWidget(this));
    tvRight->setObjectName(QStringLiteral("tvRight"));
    tvRight->setGeometry(228, 24, 232, 305);
    tvRight->setHeaderHidden(true);
    tvRight->setColumnCount(1);

    lvDet = List(this, "lvDet", QRect(240, 355, 233, 135));
    PicBlankSub = Picture(this, "PicBlankSub", QRect(245, 358, 229, 130));

    imcPlayer = new QComboBox(this);
    imcPlayer->setObjectName(QStringLiteral("imcPlayer"));
    imcPlayer->setGeometry(555, 22, 159, 25);
    imcPlayer->setToolTip(QStringLiteral("Select Player"));

    lbGame = Picture(this, "lbGame", QRect(504, 77, 249, 22));
    lbGame->setTextFormat(Qt::PlainText);
    lbGame->setAlignment(Qt::AlignCenter);
    QFont bold = lbGame->font();
    bold.setBold(true);
    bold.setPointSizeF(11.25);
    lbGame->setFont(bold);
    QPalette red = lbGame->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lbGame->setPalette(red);

    PicPreview = Picture(this, "PicPreview", QRect(503, 96, 252, 159));
    // The layout is drawn for the table's green, where its light marks read.
    PicPreview->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(0, 64, 0); border-radius: 4px; }"));
    PicBlank = Picture(this, "PicBlank", QRect(504, 85, 250, 350));
    if (gArtProvider) {
        PicBlank->setPixmap(gArtProvider->SelectBlank());
        PicBlankSub->setPixmap(gArtProvider->SelectBlankSub());
    }

    lvSub = List(this, "lvSub", QRect(511, 256, 241, 188));
    for (QListWidget* list : {lvDet, lvSub}) {
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // Long values wrap onto a second line instead of hiding behind a scroll bar.
        list->setWordWrap(true);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The skin paints the buttons; these only take the clicks and the keys, and show focus.
    // None is pressed by Enter on its own: Enter plays (Play is the default while it shows).
    auto button = [this](const char* name, const QString& caption, const QRect& r) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(caption);
        b->setToolTip(caption);
        b->setGeometry(r);
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                        "QPushButton:focus { border: 2px dotted rgb(255, 240, 200); "
                                        "border-radius: 6px; }"));
        return b;
    };
    lbPlay = button("lbPlay", QStringLiteral("Play"), QRect(597, 448, 73, 61));
    lbCancel =
        button("lbCancel", QStringLiteral("Cancel"), QRect(SelectLogic::kCancelLeftBlank, 456, 57, 40));
    lbRules = button("lbRules", QStringLiteral("Rules"), QRect(675, 456, 49, 40));

    setTabOrder(lvMain, tvRight);
    setTabOrder(tvRight, imcPlayer);
    setTabOrder(imcPlayer, lbCancel);
    setTabOrder(lbCancel, lbPlay);
    setTabOrder(lbPlay, lbRules);

    m_logic.Load();
    FillPlayers();
    FillCategories();
    ShowTree();
    lvMain->setFocus();

    connect(lvMain, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { CategoryChosen(current); });
    // A click that changes the category is told above; one on the open category opens it again.
    OnClickOnCurrent(lvMain, [this](const QModelIndex& index) { CategoryChosen(lvMain->item(index.row())); });
    connect(tvRight, &QTreeWidget::currentItemChanged, this, &frmSelect::NodeChosen);
    connect(lbPlay, &QPushButton::clicked, this, &frmSelect::Play);
    connect(lbCancel, &QPushButton::clicked, this, &frmSelect::Cancel);
    connect(lbRules, &QPushButton::clicked, this, [this] { m_logic.ShowRules(); });
}

bool frmSelect::Select(QWidget* parent) {
    frmSelect dlg(parent);
    // exec returns only when the window has closed, so the result read next is final.
    dlg.exec();
    return dlg.Started();
}

void frmSelect::FillPlayers() {
    const QIcon player = Picture(QStringLiteral("Player"));
    for (const QString& name : m_logic.Players())
        imcPlayer->addItem(player, name);
    // The box keeps the order of the logic's players, so its index can be handed back to Play as
    // it is. An index of -1 leaves nobody chosen.
    imcPlayer->setCurrentIndex(m_logic.PlayerIndex());
}

void frmSelect::FillCategories() {
    for (const QString& key : mSelect::CategoryKeys()) {
        // Giving the list as parent appends the item, so the rows keep the order of CategoryKeys
        // and CategoryIndex can serve as a row number.
        auto* item = new QListWidgetItem(CategoryIcon(key), mSelect::GetCaption(key), lvMain);
        item->setData(Qt::UserRole, key);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    ResetCategoryColors();
    // The logic has this category open already; marking its row must not open it again.
    const QSignalBlocker quiet(lvMain);
    lvMain->setCurrentRow(m_logic.CategoryIndex());
    // There is no current item when the open category is not among the keys.
    if (QListWidgetItem* open = lvMain->currentItem()) open->setForeground(kOpenCategoryColour);
}

void frmSelect::ResetCategoryColors() {
    for (int i = 0; i < lvMain->count(); ++i)
        lvMain->item(i)->setForeground(kCategoryColour);
}

void frmSelect::CategoryChosen(QListWidgetItem* item) {
    if (!item) return;
    ResetCategoryColors();
    item->setForeground(kOpenCategoryColour);
    // The logic builds the new tree and chooses its node first, because ShowTree only copies what
    // it finds there.
    m_logic.OpenCategory(item->data(Qt::UserRole).toString());
    ShowTree();
}

void frmSelect::ShowTree() {
    // Clearing and selecting would otherwise call NodeChosen while the old items and the new node
    // list do not match.
    const QSignalBlocker quiet(tvRight);
    tvRight->clear();
    const mSelect::Tree& tree = m_logic.Tree();
    // Item i stands for node i. A parent is looked up here while the list is still growing, so it
    // must come before its children in Nodes; a negative parent makes a top-level item.
    QVector<QTreeWidgetItem*> items;
    items.reserve(tree.Nodes.size());
    for (int i = 0; i < tree.Nodes.size(); ++i) {
        const mSelect::TreeNode& node = tree.Nodes[i];
        auto* item = node.Parent < 0 ? new QTreeWidgetItem(tvRight) : new QTreeWidgetItem(items[node.Parent]);
        item->setText(0, node.Caption);
        item->setData(0, kNodeRole, i);
        item->setIcon(0, Picture(node.Image));
        if (node.Bold) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
        items.append(item);
    }
    tvRight->expandAll();
    // The chosen node can be -1 or lie outside this tree, and then no item is made current.
    if (m_logic.ChosenNode() >= 0 && m_logic.ChosenNode() < items.size()) {
        QTreeWidgetItem* chosen = items[m_logic.ChosenNode()];
        tvRight->setCurrentItem(chosen);
        // Only nodes with a tag change picture when chosen; the others keep their own.
        if (!tree.Nodes[m_logic.ChosenNode()].Tag.isEmpty())
            chosen->setIcon(0, Picture(QStringLiteral("Game1")));
    }
    UpdatePreview();
}

void frmSelect::NodeChosen(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (!current) return;
    const mSelect::Tree& tree = m_logic.Tree();
    // The item being left gets its normal picture back from its node. value() returns an empty
    // node for an index out of range instead of failing.
    if (previous) previous->setIcon(0, Picture(tree.Nodes.value(previous->data(0, kNodeRole).toInt()).Image));
    const int index = current->data(0, kNodeRole).toInt();
    // The choice must reach the logic before UpdatePreview asks it what to show.
    m_logic.ChooseNode(index);
    if (!tree.Nodes.value(index).Tag.isEmpty()) current->setIcon(0, Picture(QStringLiteral("Game1")));
    UpdatePreview();
}

void frmSelect::UpdatePreview() {
    const bool chosen = m_logic.Chosen();
    imgMax->setVisible(m_logic.PlayShown());
    imgMin->setVisible(!m_logic.PlayShown());
    PicBlank->setVisible(!chosen);
    PicBlankSub->setVisible(!chosen);
    for (QWidget* w : std::initializer_list<QWidget*>{lbGame, PicPreview, lvSub, lvDet})
        w->setVisible(chosen);
    lbGame->setText(mSelect::State().SelGName);
    PicPreview->setPixmap(m_logic.Preview().isNull() ? QPixmap() : QPixmap::fromImage(m_logic.Preview()));
    const QIcon bullet = Picture(QStringLiteral("Bullet"));
    auto fill = [&bullet](QListWidget* list, const QStringList& lines) {
        list->clear();
        for (const QString& line : lines)
            new QListWidgetItem(bullet, line, list);
    };
    fill(lvDet, m_logic.Details());
    fill(lvSub, m_logic.Rules());
    lbPlay->setVisible(m_logic.PlayShown());
    lbPlay->setDefault(m_logic.PlayShown());
    lbRules->setVisible(m_logic.RulesShown());
    lbCancel->move(m_logic.CancelLeft(), lbCancel->y());
}

void frmSelect::Play() {
    // The window is hidden before the game starts. It then closes even if nothing started, and
    // m_started tells Select which it was.
    hide();
    m_started = m_logic.Play(imcPlayer->currentIndex());
    accept();
}

void frmSelect::keyPressEvent(QKeyEvent* event) {
    // Escape cancels as the Cancel area does; Enter reaches the default button (Play) or nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSelect::Cancel() {
    m_logic.Cancel();
    reject();
}
