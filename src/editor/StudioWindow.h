#pragma once

#include <QDialog>
#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QWidget;

// What the editor's three windows share in how they look.
namespace StudioWindow {

// Fixed border, a close box, no minimise or maximise box.
inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                Qt::CustomizeWindowHint;

void CentreOnScreen(QWidget* window);

// A fixed dialog that centres itself on the screen the first time it is shown.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent = nullptr) : QDialog(parent, kFixedDialog) {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};
// A frame with a bold caption; its contents keep the normal font.
QGroupBox* BoldFrame(const QString& caption, QWidget* parent = nullptr);
// A game name as a frame caption: shown as typed, "&" included.
QString FrameCaption(const QString& name);
// A picture box of the layout preview's size on a ground of the colour.
QLabel* PreviewBox(const char* objectName, const QColor& ground, QWidget* parent = nullptr);

} // namespace StudioWindow
