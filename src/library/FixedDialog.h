#pragma once

#include <QDialog>

// A dialog of fixed size without minimise and maximise boxes, centred on its screen the
// first time it is shown.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};
