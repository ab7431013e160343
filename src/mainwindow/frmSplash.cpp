#include "mainwindow/frmSplash.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "mainwindow/AppIcon.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QSize kSplashSize{540, 300};
constexpr QSize kPictureSize{500, 230};
constexpr int kBandHeight = 8;

const QColor kNavy(30, 55, 100);
const QColor kRed(198, 47, 60);
const QColor kInk(29, 36, 51);
const QColor kGrey(120, 128, 140);

QString ProductName() {
    return gData ? gData->ProdNameX() : QStringLiteral("Loomwell");
}
QString ProductVersion() {
    return gData ? gData->Version() : QStringLiteral("6.0");
}

QFont TitleFont(qreal pixels, bool bold) {
    QFont f;
    f.setFamilies(
        {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif")});
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    return f;
}

// The four suits as outlines one unit high, centred on the origin.
QPainterPath SuitPath(int suit) {
    QPainterPath p;
    switch (suit) {
    case 0: // spade
        p.moveTo(0, -12);
        p.cubicTo(2, -9, 12, -3, 12, 3);
        p.cubicTo(12, 7, 9, 9.5, 6, 9.5);
        p.cubicTo(3.8, 9.5, 2.2, 8.3, 1.2, 6.8);
        p.cubicTo(1.5, 9.5, 2.8, 11.5, 4.5, 12.5);
        p.lineTo(-4.5, 12.5);
        p.cubicTo(-2.8, 11.5, -1.5, 9.5, -1.2, 6.8);
        p.cubicTo(-2.2, 8.3, -3.8, 9.5, -6, 9.5);
        p.cubicTo(-9, 9.5, -12, 7, -12, 3);
        p.cubicTo(-12, -3, -2, -9, 0, -12);
        break;
    case 1: // heart
        p.moveTo(0, 10);
        p.cubicTo(-2, 8, -12, 2, -12, -4);
        p.cubicTo(-12, -9, -8, -12, -5, -12);
        p.cubicTo(-2.5, -12, -0.8, -10.5, 0, -8.5);
        p.cubicTo(0.8, -10.5, 2.5, -12, 5, -12);
        p.cubicTo(8, -12, 12, -9, 12, -4);
        p.cubicTo(12, 2, 2, 8, 0, 10);
        break;
    case 2: // diamond
        p.moveTo(0, -12);
        p.quadTo(4, -5, 9, 0);
        p.quadTo(4, 5, 0, 12);
        p.quadTo(-4, 5, -9, 0);
        p.quadTo(-4, -5, 0, -12);
        break;
    default: // club
        p.addEllipse(QPointF(0, -5.5), 5.5, 5.5);
        p.addEllipse(QPointF(-6, 3), 5.5, 5.5);
        p.addEllipse(QPointF(6, 3), 5.5, 5.5);
        p.moveTo(-1.2, 2);
        p.lineTo(1.2, 2);
        p.cubicTo(1.5, 7, 2.8, 10.5, 4.5, 12.5);
        p.lineTo(-4.5, 12.5);
        p.cubicTo(-2.8, 10.5, -1.5, 7, -1.2, 2);
        p.setFillRule(Qt::WindingFill);
        break;
    }
    QTransform unit;
    unit.scale(1.0 / 25, 1.0 / 25);
    return unit.map(p);
}

} // namespace

QPixmap frmSplash::SplashPicture(QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal h = size.height();
    const qreal fanSide = h * 0.92;
    p.drawPixmap(QPointF(0, (h - fanSide) / 2), AppPicture(QSize(int(fanSide), int(fanSide)), dpr));

    // The words beside the fan, scaled with the picture's height and shrunk to fit its width.
    const qreal left = fanSide + h * 0.05;
    const qreal right = size.width() - h * 0.02;
    const qreal room = right - left;
    auto fitted = [](QFont f, const QString& text, qreal space) {
        qreal wide = QFontMetricsF(f).horizontalAdvance(text);
        if (wide > space) f.setPixelSize(qMax(1, int(f.pixelSize() * space / wide)));
        return f;
    };

    const qreal nameBase = h * 0.42;
    p.setFont(fitted(TitleFont(h * 0.21, true), ProductName(), room));
    p.setPen(kNavy);
    p.drawText(QPointF(left, nameBase), ProductName());

    const qreal versionBase = nameBase + h * 0.2;
    p.setFont(fitted(TitleFont(h * 0.16, true), ProductVersion(), room));
    p.setPen(kRed);
    p.drawText(QPointF(left + h * 0.01, versionBase), ProductVersion());

    // A fine rule and a row of suits under the words.
    const qreal ruleY = versionBase + h * 0.09;
    p.setPen(QPen(QColor(200, 206, 216), qMax(1.0, h / 230)));
    p.drawLine(QPointF(left, ruleY), QPointF(right, ruleY));

    const qreal pip = h * 0.07;
    const qreal pipY = ruleY + h * 0.09;
    qreal x = left + pip / 2;
    p.setPen(Qt::NoPen);
    for (int suit = 0; suit < 4; ++suit) {
        QTransform t;
        t.translate(x, pipY);
        t.scale(pip, pip);
        p.setBrush(suit == 1 || suit == 2 ? kRed : kInk);
        p.drawPath(t.map(SuitPath(suit)));
        x += pip * 1.5;
    }
    const QString tag = QStringLiteral("Two-pack patience");
    p.setFont(fitted(TitleFont(h * 0.06, false), tag, right - x));
    p.setPen(kGrey);
    p.drawText(QPointF(x, pipY + pip * 0.3), tag);
    return pm;
}

frmSplash::frmSplash(HandOver handOver, int showMs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_handOver(std::move(handOver)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProductName() + ' ' + ProductVersion());
    setWindowIcon(AppIcon());
    setFixedSize(kSplashSize);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, kGrey);
    setPalette(pal);

    imgWords = new QLabel(this);
    imgWords->setObjectName(QStringLiteral("imgWords"));
    imgWords->setGeometry(QRect(QPoint(28, 26), kPictureSize));
    imgWords->setPixmap(SplashPicture(kPictureSize, devicePixelRatioF()));

    lblVersion = new QLabel(QStringLiteral("Version : ") + ProductVersion(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(width() - 220, height() - kBandHeight - 34, 200, 24);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::UnloadSplash);
    Timer1->start(showMs);
}

frmSplash* frmSplash::ShowSplash(HandOver handOver, int showMs) {
    auto* splash = new frmSplash(std::move(handOver), showMs);
    splash->m_releaseAfterHandOver = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->raise();
    splash->activateWindow();
    splash->setFocus();
    return splash;
}

void frmSplash::UnloadSplash() {
    if (m_handedOver) return;
    m_handedOver = true;
    Timer1->stop();
    hide();
    if (m_handOver) m_handOver();
    close();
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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
