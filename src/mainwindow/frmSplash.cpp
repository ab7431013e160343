/*
 * Shows a frameless title window and hands over to the program's loading when its timer ends or
 * the user clicks or presses a key. All three routes meet in UnloadSplash, where m_handedOver lets
 * only the first one through. ShowSplash is the usual entry and makes the window delete itself
 * afterwards; a splash constructed directly stays with its creator.
 */
#include "mainwindow/frmSplash.h"
#include "platform/Centring.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "platform/AppIcon.h"
#include "platform/ArtProvider.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

// The picture, placed at y 26, ends at 256; the version line starts at 300 - 8 - 34 = 258 and the
// band at 292, so the three do not overlap.
constexpr QSize kSplashSize{540, 300};
constexpr QSize kPictureSize{500, 230};
constexpr int kBandHeight = 8;

const QColor kNavy(30, 55, 100);
const QColor kGrey(120, 128, 140);

// The fixed texts here and below serve a splash created while gData is still null.
QString ProductName() {
    return gData ? gData->ProdNameX() : QStringLiteral("Loomwell");
}
QString ProductVersion() {
    return gData ? gData->Version() : QStringLiteral("6.0");
}

} // namespace

frmSplash::frmSplash(HandOver handOver, int showMs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_handOver(std::move(handOver)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProductName() + ' ' + ProductVersion());
    setWindowIcon(AppIcon());
    setFixedSize(kSplashSize);
    // Without a focus policy and the setFocus in ShowSplash, key presses might not reach this
    // window.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, kGrey);
    setPalette(pal);

    imgWords = new QLabel(this);
    imgWords->setObjectName(QStringLiteral("imgWords"));
    imgWords->setGeometry(QRect(QPoint(28, 26), kPictureSize));
    imgWords->setAlignment(Qt::AlignCenter);
    if (gArtProvider) imgWords->setPixmap(gArtProvider->SplashPicture(kPictureSize, devicePixelRatioF()));

    lblVersion = new QLabel(QStringLiteral("Version : ") + ProductVersion(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(width() - 220, height() - kBandHeight - 34, 200, 24);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::UnloadSplash);
    // The timeout is delivered by the event loop, so even a showMs of 0 cannot hand over inside
    // the constructor.
    Timer1->start(showMs);
}

// The returned pointer becomes invalid once the hand-over is done and the event loop has run the
// deferred delete.
frmSplash* frmSplash::ShowSplash(HandOver handOver, int showMs) {
    auto* splash = new frmSplash(std::move(handOver), showMs);
    splash->m_releaseAfterHandOver = true;
    CentreOnScreen(splash);
    splash->show();
    splash->raise();
    splash->activateWindow();
    splash->setFocus();
    return splash;
}

void frmSplash::UnloadSplash() {
    if (m_handedOver) return;
    // Set before the hand-over, which may run modal windows whose event loops deliver further
    // events to this one.
    m_handedOver = true;
    Timer1->stop();
    hide();
    if (m_handOver) m_handOver();
    close();
    // deleteLater, because this call comes from the splash's own event handler or timer signal,
    // which must still return.
    if (m_releaseAfterHandOver) deleteLater();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    UnloadSplash();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
    UnloadSplash();
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    // A frameless window needs an edge of its own, and a band of the card back's blue.
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(58, 95, 158));
    band.setColorAt(1, kNavy);
    p.fillRect(QRect(0, height() - kBandHeight, width(), kBandHeight), band);
    p.setPen(QColor(200, 206, 216));
    // A one-pixel pen draws a rectangle one pixel larger than its size, so 539 by 299 keeps the
    // right and bottom edges inside the 540 by 300 window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
