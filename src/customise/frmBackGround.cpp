#include "customise/frmBackGround.h"

#include "core/SharedObjects.h"
#include "core/mCustomize.h"
#include "platform/ArtProvider.h"
#include "platform/ItemViews.h"
#include "platform/cFileSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr QSize kPreviewSize{200, 150};
constexpr QSize kListSize{220, 200};
// These titles, the pages array in the constructor and the kind number that TabClick takes share
// one order. Moving an entry in one place alone would put a title over the wrong page or select
// the wrong kind.
const char* const kTabs[] = {"Textures",      "Colors",        "Pictures",
                             "Color Schemes", "Custom Images", "Image Folders"};
// Indexed like Slider and SliderLabel: 0 to 2 are the top colour's red, green and blue, 3 to 5 the
// bottom colour's. The logic's Channel function relies on the same order.
const char* const kSliderLabels[] = {"lbTopR", "lbTopG", "lbTopB", "lbBotR", "lbBotG", "lbBotB"};

// The item holding a not yet listed folder's place, so the tree shows it can open.
constexpr int kPlaceholder = 1;

// The fixed size matters beyond looks: ShowAll paints from the constructor, before any layout has
// run, and takes the target size from the label's contentsRect().
QLabel* NewPreview(QWidget* parent, const char* name) {
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(kPreviewSize);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QListWidget* NewList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFixedSize(kListSize);
    return list;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QLatin1String(text), parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter would press the one with the
    // focus, such as Add. With this off, Enter goes to OK, the one button set as default.
    button->setAutoDefault(false);
    return button;
}

// The full path sits in the item's user data, because its text is just the last part of the path.
// A null item gives an empty string.
QString FolderPath(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}
} // namespace

frmBackGround::frmBackGround(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Customize Background"));
    auto* layout = new QVBoxLayout(this);
    // The dialog keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false); // every tab in sight
    // The pages are created without a parent; addTab hands them to the tab widget, which owns them
    // from then on.
    QWidget* pages[] = {BuildTextures(), BuildColors(),       BuildPictures(),
                        BuildSchemes(),  BuildCustomImages(), BuildImageFolders()};
    for (int i = 0; i < 6; ++i)
        SSTab1->addTab(pages[i], QLatin1String(kTabs[i]));
    layout->addWidget(SSTab1);

    auto* below = new QHBoxLayout;
    chkTile = new QCheckBox(QStringLiteral("Tile Background"), this);
    chkTile->setObjectName(QStringLiteral("chkTile"));
    below->addWidget(chkTile);
    below->addStretch();
    auto* timerFrame = new QGroupBox(QStringLiteral("Change Background Every"), this);
    auto* timerLayout = new QHBoxLayout(timerFrame);
    imcTimer = new QComboBox(timerFrame);
    imcTimer->setObjectName(QStringLiteral("imcTimer"));
    const QIcon timerIcon = style()->standardIcon(QStyle::SP_BrowserReload);
    // The row in this box is the timer value that gets stored, so row 3, "1 Minute", is kept as 3.
    // Reordering the texts would change the meaning of settings already stored.
    for (const QString& text : frmBackGroundLogic::TimerTexts())
        imcTimer->addItem(timerIcon, text);
    timerLayout->addWidget(imcTimer);
    below->addWidget(timerFrame);
    layout->addLayout(below);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = NewButton(this, "cmdOK", "OK");
    cmdOK->setDefault(true);
    cmdCancel = NewButton(this, "cmdCancel", "Cancel");
    cmdApply = NewButton(this, "cmdApply", "Apply");
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    layout->addLayout(buttons);

    m_logic.Load();
    ShowAll();
    Connect();
}

// ---- building ----

QWidget* frmBackGround::BuildTextures() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    tvTex = new QTreeWidget(page);
    tvTex->setObjectName(QStringLiteral("tvTex"));
    tvTex->setHeaderHidden(true);
    tvTex->setFixedSize(kListSize);
    row->addWidget(tvTex);
    PicTex = NewPreview(page, "PicTex");
    row->addWidget(PicTex, 0, Qt::AlignTop);
    return page;
}

QWidget* frmBackGround::BuildColors() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    lvColor = NewList(page, "lvColor");
    row->addWidget(lvColor);
    auto* side = new QVBoxLayout;
    PicColor = NewPreview(page, "PicColor");
    side->addWidget(PicColor);
    chkFade = new QCheckBox(QStringLiteral("Fade Background"), page);
    chkFade->setObjectName(QStringLiteral("chkFade"));
    side->addWidget(chkFade);
    side->addStretch();
    row->addLayout(side);
    return page;
}

QWidget* frmBackGround::BuildPictures() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    lvLarge = NewList(page, "lvLarge");
    row->addWidget(lvLarge);
    PicLarge = NewPreview(page, "PicLarge");
    row->addWidget(PicLarge, 0, Qt::AlignTop);
    return page;
}

QWidget* frmBackGround::BuildSchemes() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    lvScheme = NewList(page, "lvScheme");
    lvScheme->setFixedHeight(150);
    left->addWidget(lvScheme);
    auto* schemeButtons = new QHBoxLayout;
    cmdDelete = NewButton(page, "cmdDelete", "Delete");
    cmdSave = NewButton(page, "cmdSave", "Save As..");
    schemeButtons->addWidget(cmdDelete);
    schemeButtons->addWidget(cmdSave);
    left->addLayout(schemeButtons);
    left->addStretch();
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    PicCustCol = NewPreview(page, "PicCustCol");
    // Preview still paints at 200 by 150 and squeezes the result into this lower box.
    PicCustCol->setFixedSize(kPreviewSize.width(), 60);
    right->addWidget(PicCustCol);
    const char* const frames[] = {"Top Color", "Bottom Color"};
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(QLatin1String(frames[f]), page);
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(2);
        for (int c = 0; c < 3; ++c) {
            // Frame 1, row 2 gives 1 * 3 + 2 = 5, the bottom colour's blue.
            const int n = f * 3 + c;
            auto* label = new QLabel(frame);
            label->setObjectName(QLatin1String(kSliderLabels[n]));
            // Room for the widest text, so the sliders do not shift sideways when a value grows
            // from one digit to three.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Green (255)")) + 4);
            auto* slider = new QSlider(Qt::Horizontal, frame);
            slider->setObjectName(QStringLiteral("Slider%1").arg(n));
            slider->setRange(0, 255);
            slider->setSingleStep(1);
            slider->setPageStep(5);
            grid->addWidget(label, c, 0);
            grid->addWidget(slider, c, 1);
            Slider[n] = slider;
            SliderLabel[n] = label;
        }
        right->addWidget(frame);
    }
    row->addLayout(right);
    return page;
}

QWidget* frmBackGround::BuildCustomImages() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    lvCustImg = NewList(page, "lvCustImg");
    lvCustImg->setFixedHeight(170);
    lvCustImg->setTextElideMode(Qt::ElideMiddle);
    lvCustImg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvCustImg->setIconSize(QSize(16, 16));
    left->addWidget(lvCustImg);
    auto* pictureButtons = new QHBoxLayout;
    cmdAddPic = NewButton(page, "cmdAddPic", "Add");
    cmdRemovePic = NewButton(page, "cmdRemovePic", "Remove");
    pictureButtons->addWidget(cmdAddPic);
    pictureButtons->addWidget(cmdRemovePic);
    left->addLayout(pictureButtons);
    row->addLayout(left);
    picCustImg = NewPreview(page, "picCustImg");
    row->addWidget(picCustImg, 0, Qt::AlignTop);
    return page;
}

QWidget* frmBackGround::BuildImageFolders() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Select a Folder"), page);
    auto* frameLayout = new QVBoxLayout(frame);
    Dir1 = new QTreeWidget(frame);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    // Folders lie deep: the tree shows several levels whole and scrolls sideways past them.
    Dir1->setFixedSize(320, 180);
    ScrollSideways(Dir1);
    frameLayout->addWidget(Dir1);
    File1 = new QListWidget(frame);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFixedSize(320, 72);
    frameLayout->addWidget(File1);
    row->addWidget(frame);
    picImageFolder = NewPreview(page, "picImageFolder");
    row->addWidget(picImageFolder, 0, Qt::AlignTop);
    return page;
}

void frmBackGround::Connect() {
    auto textureClick = [this](QTreeWidgetItem* item) {
        UserEvent([&] { m_logic.TextureClick(GroupTree::IndexOf(item)); });
        PaintTexture();
    };
    connect(tvTex, &QTreeWidget::currentItemChanged, this, textureClick);
    OnClickOnCurrent(tvTex, [this, textureClick](const QModelIndex&) { textureClick(tvTex->currentItem()); });
    auto colorClick = [this](int row) {
        UserEvent([&] { m_logic.ColorClick(row + 1); });
        PaintColor();
    };
    connect(lvColor, &QListWidget::currentRowChanged, this, colorClick);
    OnClickOnCurrent(lvColor, [colorClick](const QModelIndex& index) { colorClick(index.row()); });
    connect(chkFade, &QCheckBox::clicked, this, [this](bool on) {
        m_logic.FadeClick(on);
        PaintColor();
        ShowState();
    });
    auto pictureClick = [this](int row) {
        UserEvent([&] { m_logic.PictureClick(row + 1); });
        PaintLarge();
    };
    connect(lvLarge, &QListWidget::currentRowChanged, this, pictureClick);
    OnClickOnCurrent(lvLarge, [pictureClick](const QModelIndex& index) { pictureClick(index.row()); });
    connect(lvScheme, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= m_logic.Schemes().size()) return;
        UserEvent([&] { m_logic.SchemeClick(m_logic.Schemes()[row].Path); });
        ShowSliders();
    });
    for (int n = 0; n < frmBackGroundLogic::kSliders; ++n) {
        connect(Slider[n], &QSlider::valueChanged, this, [this, n](int value) {
            UserEvent([&] { m_logic.SliderMoved(n, value); });
            ShowSliders();
        });
    }
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (m_logic.SaveAs()) ShowSchemes();
        ShowState();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        if (m_logic.Delete()) ShowSchemes();
        ShowState();
    });
    auto customClick = [this](int row) {
        if (row < 0 || row >= m_logic.CustomPictures().size()) return;
        UserEvent([&] { m_logic.CustomPictureClick(m_logic.CustomPictures()[row]); });
        ShowPicture(picCustImg, m_logic.Values().CustomPicture);
    };
    connect(lvCustImg, &QListWidget::currentRowChanged, this, customClick);
    OnClickOnCurrent(lvCustImg, [customClick](const QModelIndex& index) { customClick(index.row()); });
    connect(cmdAddPic, &QPushButton::clicked, this, [this] {
        if (m_logic.Add()) ShowCustomPictures();
        ShowState();
    });
    connect(cmdRemovePic, &QPushButton::clicked, this, [this] {
        if (m_logic.Remove()) ShowCustomPictures();
        ShowState();
    });
    connect(Dir1, &QTreeWidget::itemExpanded, this, &frmBackGround::OpenFolderItem);
    connect(Dir1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || m_settingControls) return;
        m_logic.FolderChanged(FolderPath(item));
        ShowFolderFiles();
        ShowState();
    });
    auto fileClick = [this](int row) {
        if (row < 0 || row >= m_logic.FolderFiles().size()) return;
        UserEvent([&] { m_logic.FolderFileClick(m_logic.FolderFiles()[row]); });
        ShowPicture(picImageFolder, m_logic.Values().FolderPicture);
    };
    connect(File1, &QListWidget::currentRowChanged, this, fileClick);
    // A click on the item chosen already is a choice too (it enables Apply after an Apply).
    OnClickOnCurrent(File1, [fileClick](const QModelIndex& index) { fileClick(index.row()); });
    connect(imcTimer, &QComboBox::activated, this, [this](int item) {
        m_logic.TimerClick(item);
        ShowState();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int tab) { UserEvent([&] { m_logic.TabClick(tab); }); });
    connect(chkTile, &QCheckBox::clicked, this, [this](bool on) {
        m_logic.TileClick(on);
        ShowState();
    });
    connect(cmdApply, &QPushButton::clicked, this, [this] {
        m_logic.Apply();
        ShowState();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (m_logic.OK())
            accept();
        else
            ShowState();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmBackGround::reject);
}

// Without the check, merely showing a value would count as a change and enable Apply. The event
// runs before this method returns, so callers may capture local variables by reference.
void frmBackGround::UserEvent(const std::function<void()>& event) {
    if (m_settingControls) return;
    event();
    ShowState();
}

// ---- showing ----

void frmBackGround::ShowAll() {
    m_settingControls = true;
    const auto& v = m_logic.Values();
    SSTab1->setCurrentIndex(m_logic.Tab());
    chkTile->setChecked(v.Tile != 0);

    GroupTree::Fill(tvTex, QLatin1String(frmBackGroundLogic::kTexturesRoot), m_logic.TextureGroups(),
                    v.Texture);
    PaintTexture();

    const QIcon itemIcon = style()->standardIcon(QStyle::SP_FileIcon);
    // The art provider numbers its items from 1 up to and including the count, hence the loop
    // bounds and the "- 1" when a row is selected.
    for (int i = 1; i <= gArtProvider->ColorCount(); ++i)
        lvColor->addItem(new QListWidgetItem(itemIcon, gArtProvider->ColorName(i)));
    lvColor->setCurrentRow(v.Color - 1);
    chkFade->setChecked(v.Fade != 0);
    PaintColor();

    for (int i = 1; i <= gArtProvider->BigPictureCount(); ++i)
        lvLarge->addItem(new QListWidgetItem(itemIcon, gArtProvider->BigPictureName(i)));
    lvLarge->setCurrentRow(v.Picture - 1);
    PaintLarge();

    // The next two methods raise and restore the flag themselves.
    m_settingControls = false;
    ShowSchemes();
    ShowCustomPictures();

    m_settingControls = true;
    // This first call to FolderItem also creates the tree's root, so Dir1 stays empty until here.
    if (QTreeWidgetItem* folder = FolderItem(m_logic.Folder())) Dir1->setCurrentItem(folder);
    ShowFolderFiles();
    ShowPicture(picImageFolder, v.FolderPicture);
    imcTimer->setCurrentIndex(m_logic.TimerItem());
    m_settingControls = false;
    ShowState();
}

// Rebuilds the list and selects the pending scheme. SchemeRow() may be -1, which leaves no row
// current. The sliders follow last, since saving or deleting can have replaced the pending scheme.
void frmBackGround::ShowSchemes() {
    const bool was = m_settingControls;
    m_settingControls = true;
    lvScheme->clear();
    const QIcon itemIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const auto& scheme : m_logic.Schemes())
        lvScheme->addItem(new QListWidgetItem(itemIcon, scheme.Name));
    lvScheme->setCurrentRow(m_logic.SchemeRow());
    m_settingControls = was;
    ShowSliders();
}

// Setting a slider makes its valueChanged handler call this method again before the loop has
// ended. The nested call finds the flag raised and puts back true, not false, so the outer loop
// stays guarded. The nesting ends because setValue sends no signal when the value is already
// right.
void frmBackGround::ShowSliders() {
    const bool was = m_settingControls;
    m_settingControls = true;
    for (int n = 0; n < frmBackGroundLogic::kSliders; ++n) {
        Slider[n]->setValue(m_logic.SliderValue(n));
        SliderLabel[n]->setText(m_logic.SliderLabel(n));
    }
    m_settingControls = was;
    PaintScheme();
}

void frmBackGround::ShowCustomPictures() {
    const bool was = m_settingControls;
    m_settingControls = true;
    lvCustImg->clear();
    const QIcon itemIcon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (const QString& path : m_logic.CustomPictures()) {
        auto* item = new QListWidgetItem(itemIcon, path);
        item->setToolTip(path);
        // As wide as the list, so a long path is shortened in its middle, not cut off.
        item->setSizeHint(QSize(lvCustImg->width() - 2 * lvCustImg->frameWidth() - 2, 22));
        lvCustImg->addItem(item);
    }
    // An empty list gives row -1, which selects nothing.
    lvCustImg->setCurrentRow(m_logic.CustomRow());
    m_settingControls = was;
    ShowPicture(picCustImg, m_logic.Values().CustomPicture);
}

// Selects no row itself, so refilling the list does not replace the pending folder picture; that
// waits until a file becomes current.
void frmBackGround::ShowFolderFiles() {
    const bool was = m_settingControls;
    m_settingControls = true;
    File1->clear();
    File1->addItems(m_logic.FolderFiles());
    m_settingControls = was;
}

void frmBackGround::ShowState() {
    cmdApply->setEnabled(m_logic.ApplyEnabled());
    chkTile->setEnabled(m_logic.TileEnabled());
}

// Paints at the preview size in device pixels, then fits the result to the inside of the label's
// frame. With a ratio of 2 the pixmap holds 400 by 300 pixels but still measures 200 by 150 to a
// painter, so the callbacks need no scaling of their own. The black fill is needed because a new
// QPixmap has undefined content.
void frmBackGround::Preview(QLabel* box, const std::function<void(QPixmap&)>& paint) {
    const qreal dpr = box->devicePixelRatioF();
    QPixmap pm((QSizeF(kPreviewSize) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::black);
    paint(pm);
    box->setPixmap(
        pm.scaled(box->contentsRect().size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void frmBackGround::PaintTexture() {
    const int texture = m_logic.Values().Texture;
    Preview(PicTex, [&](QPixmap& pm) {
        gArtProvider->PaintTiled(&pm, gArtProvider->Texture(texture, pm.devicePixelRatio()));
    });
}

void frmBackGround::PaintColor() {
    const qint32 colour = gArtProvider->ColorValue(m_logic.Values().Color);
    // A fade runs from the chosen colour to 0, which is black. Without it both ends are equal and
    // the gradient comes out as a plain fill.
    const qint32 bottom = m_logic.Values().Fade != 0 ? 0 : colour;
    Preview(PicColor, [&](QPixmap& pm) { gArtProvider->PaintGradient(&pm, colour, bottom); });
}

void frmBackGround::PaintLarge() {
    QPixmap picture = gArtProvider->BigPicture(m_logic.Values().Picture, kPreviewSize, devicePixelRatioF());
    PicLarge->setPixmap(picture);
}

// Draws from the pending scheme, so a slider's effect shows before anything is written to the
// scheme's file.
void frmBackGround::PaintScheme() {
    const ColorScheme& s = m_logic.Values().Scheme;
    Preview(PicCustCol,
            [&](QPixmap& pm) { gArtProvider->PaintGradient(&pm, s.TopColor(), s.BottomColor()); });
}

// A picture that does not decode leaves the box empty.
void frmBackGround::ShowPicture(QLabel* box, const QString& path) {
    const QImage image = mCustomize::LoadPicture(path);
    if (image.isNull()) {
        box->clear();
        return;
    }
    const qreal dpr = box->devicePixelRatioF();
    // The picture is stretched to the box without keeping its proportions. The ratio is set after
    // scaling, so on a screen with ratio 2 the doubled pixels cover the same area instead of twice
    // the width.
    QPixmap pm = QPixmap::fromImage(
        image.scaled(box->contentsRect().size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    box->setPixmap(pm);
}

// ---- the folder tree ----

void frmBackGround::OpenFolderItem(QTreeWidgetItem* item) {
    // Goes on only if the single child is the placeholder. A folder with one real subfolder also
    // has one child, but of another type, so it is not listed again. A folder without subfolders
    // has no child left after its first opening and stops here too.
    if (!item || item->childCount() != 1 ||
        item->child(0)->type() != QTreeWidgetItem::UserType + kPlaceholder)
        return;
    // takeChild gives up the tree's ownership, so the placeholder has to be deleted here.
    delete item->takeChild(0);
    const QString folder = FolderPath(item);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& name : cFileSystem::GetFolders(folder)) {
        auto* child = new QTreeWidgetItem(item, {name});
        child->setIcon(0, icon);
        child->setData(0, Qt::UserRole, cFileSystem::BuildPath(folder, name));
        // Subfolders are looked up when their parent is opened, so the disk is read one level at a
        // time. Until then a folder without subfolders also looks as if it could open.
        new QTreeWidgetItem(child, QTreeWidgetItem::UserType + kPlaceholder);
    }
}

// Walks down from the root one path part at a time, listing folders on the way. For
// "/home/art/new" it opens "/", then "home", then "art", and returns the item "new".
QTreeWidgetItem* frmBackGround::FolderItem(const QString& folder) {
    if (Dir1->topLevelItemCount() == 0) {
        auto* root = new QTreeWidgetItem(Dir1, {QStringLiteral("/")});
        root->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
        root->setData(0, Qt::UserRole, QStringLiteral("/"));
        new QTreeWidgetItem(root, QTreeWidgetItem::UserType + kPlaceholder);
    }
    QTreeWidgetItem* item = Dir1->topLevelItem(0);
    // The path is made absolute and rid of "." and ".." first, because the walk compares plain
    // names and starts at "/".
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        item->setExpanded(true);
        // Expanding reaches OpenFolderItem through the signal only after Connect has run, and not
        // when the item is already open, so it is called directly as well. A repeated call finds
        // no placeholder and does nothing.
        OpenFolderItem(item);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == part) next = item->child(i);
        // If "new" is not there, the item of "/home/art" is returned, the deepest folder that was
        // found.
        if (!next) return item;
        item = next;
    }
    return item;
}

// The logic is told before the dialog closes. Accepting does not pass through here; in that case
// OK() has already made the same BackgroundDone call.
void frmBackGround::reject() {
    m_logic.Cancel();
    QDialog::reject();
}

void frmBackGround::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_centred) return;
    m_centred = true;
    if (QTreeWidgetItem* folder = Dir1->currentItem()) Dir1->scrollToItem(folder);
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) move(area.center() - rect().center());
}

// exec() returns when the dialog has closed, so the dialog can live on the stack.
void OpenBackground(QWidget* owner) {
    frmBackGround dlg(owner);
    dlg.exec();
}
