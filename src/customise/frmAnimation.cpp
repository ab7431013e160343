/*
 * Builds the sliders and passes their movements to m_logic, which holds the positions and the
 * caption texts. The stored speeds are loaded while the dialog is constructed, and only OK writes
 * them back, so Cancel needs no undoing.
 */
#include "customise/frmAnimation.h"
#include "customise/DialogButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

frmAnimation::frmAnimation(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Animation"));
    auto* layout = new QVBoxLayout(this);
    // Keeps the window at the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QFont frameFont(QStringLiteral("Tahoma"));
    frameFont.setPointSizeF(8.25);
    // Widget names and the logic count sliders from 1, the arrays from 0, hence n - 1 throughout.
    for (int n = 1; n <= frmAnimationLogic::kSliders; ++n) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(n));
        frame->setFont(frameFont);
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(QStringLiteral("Slider%1").arg(n));
        slider->setRange(0, frmAnimationLogic::kMaxPosition);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(5);
        slider->setMinimumWidth(260);
        auto* frameLayout = new QHBoxLayout(frame);
        frameLayout->addWidget(slider);
        layout->addWidget(frame);
        m_frame[n - 1] = frame;
        m_slider[n - 1] = slider;
    }

    AddOkCancel(this, layout, cmdOK, cmdCancel);

    // Load has to precede the loop, which copies its positions into the sliders.
    m_logic.Load();
    for (int n = 1; n <= frmAnimationLogic::kSliders; ++n) {
        // The value is set before the signal is connected, so filling the sliders does not run
        // Slider_Scroll.
        m_slider[n - 1]->setValue(m_logic.Position(n));
        connect(m_slider[n - 1], &QSlider::valueChanged, this, [this, n] { Slider_Scroll(n); });
    }
    ShowCaptions();

    connect(cmdOK, &QPushButton::clicked, this, &frmAnimation::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAnimation::Slider_Scroll(int n) {
    // The logic takes the new value first, because the captions are made from its positions and
    // not from the widgets.
    m_logic.Scroll(n, m_slider[n - 1]->value());
    ShowCaptions();
}

void frmAnimation::ShowCaptions() {
    for (int n = 1; n <= frmAnimationLogic::kSliders; ++n)
        m_frame[n - 1]->setTitle(m_logic.Caption(n));
}

void frmAnimation::cmdOK_Click() {
    // After a failed write the dialog stays open with its positions kept, so the user can try
    // again.
    if (m_logic.OK()) accept();
}
