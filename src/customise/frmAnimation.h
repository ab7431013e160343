/*
 * Declares the dialog as a thin layer of widgets over m_logic, which does the loading and storing.
 */
#pragma once

#include "customise/frmAnimationLogic.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QSlider;

// The Animation dialog: one slider per speed, stored on OK.
class frmAnimation : public QDialog {
    Q_OBJECT
public:
    explicit frmAnimation(QWidget* owner = nullptr);

    // n must be 1 to kSliders; it is not checked here, unlike in the logic class.
    QGroupBox* Frame(int n) const { return m_frame[n - 1]; }
    QSlider* Slider(int n) const { return m_slider[n - 1]; }
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Slider_Scroll(int n);
    void cmdOK_Click();
    void ShowCaptions();

    frmAnimationLogic m_logic;
    // Qt's parent chain owns these widgets; the arrays only point to them.
    std::array<QGroupBox*, frmAnimationLogic::kSliders> m_frame{};
    std::array<QSlider*, frmAnimationLogic::kSliders> m_slider{};
};
