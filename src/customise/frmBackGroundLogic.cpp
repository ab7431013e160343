#include "customise/frmBackGroundLogic.h"

#include "core/FileNames.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/UserPrompts.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "platform/ArtProvider.h"
#include "platform/cFileSystem.h"
#include "platform/cRegistry.h"
#include "platform/mFileDialogs.h"

namespace {
using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;
namespace mc = mCustomize;

const QString kSchemesTitle = QStringLiteral("Color Schemes");

// Gives a reference into s, so the same function serves reading and writing. n is not checked
// here; callers must keep it within 0 to 5.
qint16& Channel(ColorScheme& s, int n) {
    qint16* const channels[] = {&s.TopR, &s.TopG, &s.TopB, &s.BottomR, &s.BottomG, &s.BottomB};
    return *channels[n];
}

// Hands its argument back, so Apply can chain calls with && and show one message, for the first
// write that failed.
bool Stored(bool ok) {
    if (!ok)
        MsgBox(QStringLiteral("The setting could not be stored: ") + gRegistry->LastError().Description,
               Buttons::Ok, Icon::Critical);
    return ok;
}

bool WroteScheme(const ColorScheme& scheme, const QString& path) {
    QString error;
    if (scheme.WriteFile(path, &error)) return true;
    MsgBox(QStringLiteral("The colour scheme could not be written to \"") + path + QStringLiteral("\": ") +
               error,
           Buttons::Ok, Icon::Critical);
    return false;
}
// Apply writes the scheme only into a scheme of the schemes folder, and only when its values
// are not what the file holds already: choosing a texture rewrites no file.
bool WroteSchemeWhenChanged(const ColorScheme& scheme, const QString& path) {
    if (!mc::IsSchemeFile(path) || ColorScheme::ReadFile(path) == scheme) return true;
    return WroteScheme(scheme, path);
}
} // namespace

const QStringList& frmBackGroundLogic::TimerTexts() {
    static const QStringList texts = {QStringLiteral("None"),       QStringLiteral("5 Seconds"),
                                      QStringLiteral("15 Seconds"), QStringLiteral("1 Minute"),
                                      QStringLiteral("Game"),       QStringLiteral("Session")};
    return texts;
}

// Both cases are listed, so that a file dialog which matches case still shows a name such as
// PHOTO.JPG.
QString frmBackGroundLogic::PictureFilter() {
    return QStringLiteral("Pictures (*.bmp *.jpg *.jpeg *.gif *.BMP *.JPG *.JPEG *.GIF)");
}

// Reads the settings into m_pending and builds the lists the dialog shows. It has to run before
// the dialog reads any value.
void frmBackGroundLogic::Load() {
    m_applyEnabled = false;
    m_pending.Kind = mc::GetBackIndex();
    m_pending.Tile = mc::GetEnableTile();

    m_pending.Texture = mc::GetTextureIndex();
    m_textureGroups = GroupTree::Build(gArtProvider->TextureGroups(), gArtProvider->TextureCount(),
                                       [](int i) { return gArtProvider->TextureGroup(i); });

    m_pending.Color = mc::GetColorIndex();
    m_pending.Fade = mc::GetFadeIndex();
    m_pending.Picture = mc::GetImageIndex();

    m_pending.SchemePath = mc::GetSchemeFile();
    FillSchemes();
    ReadScheme(m_pending.SchemePath);

    m_pending.CustomPicture = mc::GetCustImageFile();
    // When the stored picture is missing from the list, the default picture is added to the list;
    // the pending choice itself stays as stored.
    if (!gFunc->IsExists(mc::kCustomPictureList, m_pending.CustomPicture))
        gFunc->AddtoLIST(mc::kCustomPictureList, gData->DefaultCustImageFile());
    FillCustomPictures();

    m_pending.FolderPicture = mc::GetImageFolderFile();
    FolderChanged(cFileSystem::GetParentFolderName(m_pending.FolderPicture));

    m_pending.Timer = mc::GetWPTimerValue();
    gSound->Background();
    // Loading is no change of the user's.
    m_applyEnabled = false;
}

// A stored kind outside the known range opens the first tab.
int frmBackGroundLogic::Tab() const {
    return m_pending.Kind >= 0 && m_pending.Kind < mc::kBackgroundKinds ? m_pending.Kind : 0;
}

bool frmBackGroundLogic::TileEnabled() const {
    const int tab = Tab();
    return tab == mc::bkPictures || tab == mc::bkCustomImages || tab == mc::bkImageFolders;
}

int frmBackGroundLogic::TimerItem() const {
    return m_pending.Timer >= 0 && m_pending.Timer < mc::kWPTimerValues ? m_pending.Timer : 0;
}

// Returns -1 when the pending scheme's file is not in the folder listing; Delete then does
// nothing.
int frmBackGroundLogic::SchemeRow() const {
    for (int i = 0; i < m_schemes.size(); ++i)
        if (m_schemes[i].Path == m_pending.SchemePath) return i;
    return -1;
}

// Falls back to the first row when the pending picture is not listed, and to -1 when the list is
// empty.
int frmBackGroundLogic::CustomRow() const {
    const qsizetype row = m_customPictures.indexOf(m_pending.CustomPicture);
    if (row >= 0) return static_cast<int>(row);
    return m_customPictures.isEmpty() ? -1 : 0;
}

QString frmBackGroundLogic::SliderLabel(int slider) const {
    static const char* const kNames[] = {"Red", "Green", "Blue"};
    // Slider 4 gives 4 % 3 = 1, so a bottom green of 128 reads "Green (128)".
    return QLatin1String(kNames[slider % 3]) + QLatin1String(" (") + QString::number(SliderValue(slider)) +
           QLatin1Char(')');
}

int frmBackGroundLogic::SliderValue(int slider) const {
    if (slider < 0 || slider >= kSliders) return 0;
    // Channel needs a scheme it may change, so this const method works on a copy.
    ColorScheme s = m_pending.Scheme;
    return Channel(s, slider);
}

void frmBackGroundLogic::FillSchemes() {
    m_schemes.clear();
    for (const QString& path : mc::SchemeFiles())
        m_schemes.append({cFileSystem::GetFileName(path), path});
}

// The stored list counts from 1, and entries whose file is gone are skipped but stay stored. With
// the second of three files missing, rows 0 and 1 stand for entries 1 and 3, which is why pictures
// are passed on by path and not by row.
void frmBackGroundLogic::FillCustomPictures() {
    m_customPictures.clear();
    const CountedList list = gFunc->GetLIST(mc::kCustomPictureList);
    for (int i = 1; i <= CountOf(list); ++i)
        if (cFileSystem::IsRegularFile(list[i])) m_customPictures.append(list[i]);
}

// A scheme that cannot be read leaves the sliders as they were.
void frmBackGroundLogic::ReadScheme(const QString& path) {
    if (std::optional<ColorScheme> s = ColorScheme::ReadFile(path)) m_pending.Scheme = *s;
}

// ---- events ----

void frmBackGroundLogic::TextureClick(int texture) {
    // An index below 1 names no texture, so the earlier choice stays.
    if (texture < 1) return;
    m_pending.Texture = static_cast<qint16>(texture);
    m_applyEnabled = true;
}

void frmBackGroundLogic::ColorClick(int color) {
    m_pending.Color = static_cast<qint16>(color);
    m_applyEnabled = true;
}

void frmBackGroundLogic::FadeClick(bool checked) {
    m_pending.Fade = checked ? 1 : 0;
    m_applyEnabled = true;
}

void frmBackGroundLogic::PictureClick(int picture) {
    m_pending.Picture = static_cast<qint16>(picture);
    m_applyEnabled = true;
}

void frmBackGroundLogic::SchemeClick(const QString& path) {
    m_pending.SchemePath = path;
    ReadScheme(path);
    m_applyEnabled = true;
}

void frmBackGroundLogic::SliderMoved(int slider, int value) {
    if (slider < 0 || slider >= kSliders) return;
    // Keeps a channel within one byte's range: 300 becomes 255 and -5 becomes 0.
    Channel(m_pending.Scheme, slider) = static_cast<qint16>(qBound(0, value, 255));
    m_applyEnabled = true;
}

void frmBackGroundLogic::CustomPictureClick(const QString& path) {
    m_pending.CustomPicture = path;
    m_applyEnabled = true;
}

// Apply is set both ways here: a folder with pictures turns it on, one without turns it off. The
// pending picture does not change until a file is chosen.
void frmBackGroundLogic::FolderChanged(const QString& folder) {
    m_folder = folder;
    m_folderFiles = mc::PictureFiles(folder);
    m_applyEnabled = !m_folderFiles.isEmpty();
}

void frmBackGroundLogic::FolderFileClick(const QString& name) {
    // The name is joined to the folder listed last, so FolderChanged must have run for the folder
    // the name came from.
    m_pending.FolderPicture = cFileSystem::BuildPath(m_folder, name);
    m_applyEnabled = true;
}

void frmBackGroundLogic::TimerClick(int item) {
    m_pending.Timer = static_cast<qint16>(item);
    m_applyEnabled = true;
}

void frmBackGroundLogic::TabClick(int tab) {
    m_pending.Kind = static_cast<qint16>(tab);
    // Coming back to the stored kind does not take Apply away again.
    if (m_pending.Kind != mc::GetBackIndex()) m_applyEnabled = true;
}

void frmBackGroundLogic::TileClick(bool checked) {
    m_pending.Tile = checked ? 1 : 0;
    m_applyEnabled = true;
}

// ---- buttons ----

bool frmBackGroundLogic::SaveAs() {
    QString name;
    for (;;) {
        name = UserPrompts::InputBox(QStringLiteral("Please Enter a Name"), kSchemesTitle,
                                     QStringLiteral("Color Scheme 1"))
                   .value_or(QString());
        if (name.isEmpty()) return false;
        if (!FileNames::IsSafeFileName(name)) {
            MsgBox(QStringLiteral("Name should not contain these characters : /\\:*?\"<>|"), Buttons::Ok,
                   Icon::Critical);
        } else if (FileNames::HiddenBesideLeftoverForm(gData->SchemeFolder(), name)) {
            MsgBox(QString::fromLatin1(FileNames::kLeftoverFormMessage), Buttons::Ok, Icon::Critical);
        } else {
            break;
        }
    }
    const QString path = cFileSystem::BuildPath(gData->SchemeFolder(), name);
    if (cFileSystem::IsRegularFile(path)) {
        const QString question = QStringLiteral("A scheme already exists with the name \"") + name +
                                 QStringLiteral("\". Do you want to overwrite ?");
        if (MsgBox(question, Buttons::YesNo, Icon::Critical, kSchemesTitle) != Answer::Yes) return false;
    }
    if (!WroteScheme(m_pending.Scheme, path)) return false;
    m_pending.SchemePath = path;
    FillSchemes();
    ReadScheme(path);
    return true;
}

bool frmBackGroundLogic::Delete() {
    const int row = SchemeRow();
    if (row < 0) return false;
    const QString path = m_schemes[row].Path;
    const QString def = gData->DefaultSchemeFile();
    if (path == def) {
        MsgBox(QStringLiteral("Default Scheme cannot be deleted."), Buttons::Ok, Icon::Critical);
        return false;
    }
    if (cFileSystem::IsRegularFile(path)) cFileSystem::DeleteFile(path);
    // Runs before ReadScheme(def), which can load the default scheme only if its file is there.
    gData->CreateDefaultSchemeFile();
    m_pending.SchemePath = def;
    FillSchemes();
    ReadScheme(def);
    return true;
}

bool frmBackGroundLogic::Add() {
    const QString path =
        mFile::AskOpenFile(QStringLiteral("Add a Picture"), mc::GetCustImageInitDir(), PictureFilter());
    if (!cFileSystem::IsRegularFile(path)) return false;
    // A picture already in the list is not added twice; it just becomes the pending choice, even
    // when the list is full.
    if (!gFunc->IsExists(mc::kCustomPictureList, path)) {
        // Counts the stored entries, not the rows shown, so entries whose file is gone take up
        // room too.
        if (CountOf(gFunc->GetLIST(mc::kCustomPictureList)) >= gFunc->GetLIST_Max()) {
            MsgBox(QStringLiteral("The list of pictures is full. Remove a picture before adding another."),
                   Buttons::Ok, Icon::Critical);
            return false;
        }
        if (!Stored(gFunc->AddtoLIST(mc::kCustomPictureList, path))) return false;
    }
    m_pending.CustomPicture = path;
    // A failure here is reported but does not undo the addition, since only the starting folder of
    // the next file dialog is lost.
    Stored(mc::SetCustImageInitDir(cFileSystem::GetParentFolderName(path)));
    FillCustomPictures();
    return true;
}

bool frmBackGroundLogic::Remove() {
    const int row = CustomRow();
    if (row < 0) return false;
    const QString path = m_customPictures[row];
    const QString def = gData->DefaultCustImageFile();
    if (path == def) {
        MsgBox(QStringLiteral("Default Picture cannot be deleted."), Buttons::Ok, Icon::Critical);
        return false;
    }
    gFunc->RemoveListItem(mc::kCustomPictureList, path);
    m_pending.CustomPicture = def;
    // Stored at once rather than at Apply, so the setting does not go on naming a picture that has
    // left the list.
    Stored(mc::SetCustImageFile(def));
    FillCustomPictures();
    return true;
}

bool frmBackGroundLogic::Apply() {
    m_applyEnabled = false;
    const Pending& p = m_pending;
    const bool ok = Stored(mc::SetBackIndex(p.Kind)) && Stored(mc::SetEnableTile(p.Tile)) &&
                    Stored(mc::SetTextureIndex(p.Texture)) && Stored(mc::SetColorIndex(p.Color)) &&
                    Stored(mc::SetFadeIndex(p.Fade)) && Stored(mc::SetImageIndex(p.Picture)) &&
                    WroteSchemeWhenChanged(p.Scheme, p.SchemePath) &&
                    Stored(mc::SetSchemeFile(p.SchemePath)) &&
                    Stored(mc::SetCustImageFile(p.CustomPicture)) &&
                    Stored(mc::SetImageFolderFile(p.FolderPicture)) && Stored(mc::SetWPTimerValue(p.Timer));
    if (!ok) {
        m_applyEnabled = true;
        return false;
    }
    mc::ApplyBackground();
    return true;
}

bool frmBackGroundLogic::OK() {
    // On failure BackgroundDone is not called yet, because the dialog stays open and a later OK or
    // Cancel will make that call.
    if (!Apply()) return false;
    gArtProvider->BackgroundDone();
    return true;
}

// Nothing is rolled back: pending choices are simply not stored, and whatever an earlier Apply
// stored remains.
void frmBackGroundLogic::Cancel() {
    gArtProvider->BackgroundDone();
}
