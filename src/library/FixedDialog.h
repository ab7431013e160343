#pragma once

#include <QDialog>

class QPushButton;

// A dialog of fixed size without minimise and maximise boxes, centred on its screen the
// first time it is shown.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // A button that Enter does not press unless it is made the default.
    QPushButton* MakeButton(const char* name, const QString& caption);

private:
    bool m_centred = false;
};
