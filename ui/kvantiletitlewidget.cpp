// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiletitlewidget.h"

#include "kfeedbacklink.h"

#include <kaccessiblemarks.h>
#include <kcustomserassistant.h>
#include <fittotext.h>
#include <kdpiscaling.h>
#include <kservicelinks.h>
#include <openlink.h>
#include <kpluginname.h>
#include <kresourcepaths.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <kapplicationfacade.h>
#include <krtproduct.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

KVantileTitleWidget::KVantileTitleWidget(QWidget *parent)
    : QWidget(parent)
{
    initUI();
}

// The children are made in one order and laid out in another: icon and title on the left, the
// three buttons on the right. The strip owns them all as their parent.
void KVantileTitleWidget::initUI()
{
    setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(20, 0, 16, 0));

    auto *icon = new QLabel(this);
    KAccessibleMarks::mark(icon, KAccessibleMarks::Decorative);
    // The same white that paintEvent() fills the strip with. Change them together, or the icon
    // stands in a visible box.
    icon->setStyleSheet(QStringLiteral("QLabel{background-color:#ffffff;}"));
    icon->setFixedSize(dpiScaledSize(32, 32));
    icon->setPixmap(getSvgPixmap(QStringLiteral("vantile_icon"), dpiScaledSize(32, 32)));

    auto *title = new QLabel(tr("Export to graph ppt"), this);
    m_pTitleLabel = title;
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(QStringLiteral("QLabel{color:#333333;font-size:%1px;font-family:'Microsoft YaHei'; "
                                        "font-weight: bold; background-color:#ffffff;}")
                             .arg(dpiStyleFontSize(18)));
    // Comes after the style sheet, because the bold 18 px font decides how much room the text
    // needs.
    fixSizeToText(title, dpiScaledSize(128, 24));

    auto *closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setContentsMargins(0, 0, 0, 0);
    closeButton->setFixedSize(dpiScaledSize(QSize(24, 24)));
    closeButton->setCursor(Qt::PointingHandCursor);
    // The button shows only a picture, so this name is what a screen reader has to read out.
    closeButton->setAccessibleName(tr("Close"));
    // One arg() call fills all three places in a single pass, so a percent sign in the icon path
    // is not taken for a place. "10%" and "20%" stay as they are, having no digit after the sign.
    // Before scaling, 4 px of padding on each side of the 24 px button leaves 16 px for the
    // picture.
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton{border:none; border-radius: %1px; color:#000000; image:url(%2); padding: %3px;}"
                       "QPushButton{background-color:#ffffff;}"
                       "QPushButton:hover{background-color:rgba(249, 56, 56, 10%);}"
                       "QPushButton:pressed{background-color:rgba(249, 56, 56, 20%);}")
            .arg(dpiStyleNumber(4), getIconPath(QStringLiteral("CloseButton"), QStringLiteral(".svg")),
                 dpiStyleNumber(4)));

    auto *customerLink = new QPushButton(tr("Have problem in use"), this);
    customerLink->setObjectName(QStringLiteral("customerLink"));
    // The pressed rule must follow the hover rule: a button under the mouse matches both while it
    // is held down, and of two equal rules the later one wins.
    customerLink->setStyleSheet(
        QStringLiteral("QPushButton{color:#666666; font-size:%1px; text-align: left;font-family:'Microsoft YaHei';"
                       "border: none;}QPushButton{color:#666666; background-color:#ffffff;}"
                       "QPushButton:hover{color:#FF7E2F;}QPushButton:pressed{color:#EC6226;}")
            .arg(dpiStyleFontSize(12)));
    connect(customerLink, &QPushButton::clicked, this, &KVantileTitleWidget::onCustomerClicked);

    auto *feedbackButton = new QPushButton(this);
    feedbackButton->setObjectName(QStringLiteral("feedbackButton"));
    feedbackButton->setIcon(QIcon(getIconPath(QStringLiteral("feedback"), QStringLiteral(".svg"))));
    feedbackButton->setText(tr("Feedback"));
    feedbackButton->setStyleSheet(flatButtonStyleSheet());
    // Its style sets no font: the host's own font, scaled like every other length, so
    // that the text is not left small on a large scale.
    QFont feedbackFont = feedbackButton->font();
    // QFontInfo gives the pixel size in use, while QFont::pixelSize() is -1 for a font set in
    // points. A 12 px font at a scale of 1.5 becomes 18 px; 13 px at 1.25 gives 16.25, rounded to
    // 16.
    feedbackFont.setPixelSize(qRound(QFontInfo(feedbackFont).pixelSize() * dpiScaleFactor()));
    feedbackButton->setFont(feedbackFont);
    // Set before the size is fixed below, since the icon takes part of the width.
    feedbackButton->setIconSize(dpiScaledSize(16, 16));
    // Wide enough for the icon beside the text, whatever the language.
    fixSizeToText(feedbackButton, dpiScaledSize(50, 24));
    connect(feedbackButton, &QPushButton::clicked, this, &KVantileTitleWidget::onFeedbackClicked);

    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledInt(4));
    layout->addWidget(title, 0, Qt::AlignVCenter);
    // Takes up the spare width, which keeps the title at the left and the buttons at the right
    // edge.
    layout->addStretch();
    layout->addWidget(customerLink);
    layout->addWidget(feedbackButton);
    layout->addWidget(closeButton, 0, Qt::AlignVCenter);

    // Signal to signal: the strip closes nothing itself, so its owner has to connect closeWindow.
    connect(closeButton, &QPushButton::clicked, this, &KVantileTitleWidget::closeWindow);
    // Tab follows the strip from left to right; the close button was made first.
    setTabOrder(customerLink, feedbackButton);
    // Starts from the button that ended the pair above; that is what joins the two calls into one
    // chain.
    setTabOrder(feedbackButton, closeButton);
}

QString KVantileTitleWidget::title() const
{
    return m_pTitleLabel->text();
}

void KVantileTitleWidget::mousePressEvent(QMouseEvent *e)
{
    // The event lives only during this handler, so a receiver must be connected directly and must
    // not keep the pointer. The base class then ignores the event, which lets it travel on to the
    // parent widget as well.
    emit titleMousePress(e);
    QWidget::mousePressEvent(e);
}

void KVantileTitleWidget::mouseReleaseEvent(QMouseEvent *e)
{
    emit titleMouseRelease(e);
    QWidget::mouseReleaseEvent(e);
}

void KVantileTitleWidget::mouseMoveEvent(QMouseEvent *e)
{
    // Unless mouse tracking is turned on, moves arrive only while a button is held, which is what
    // dragging needs.
    emit titleMouseMove(e);
    QWidget::mouseMoveEvent(e);
}

void KVantileTitleWidget::paintEvent(QPaintEvent *)
{
    // Painted by hand because a plain QWidget subclass does not draw a style sheet background by
    // itself.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#ffffff")));
}

void KVantileTitleWidget::onCustomerClicked()
{
    KCustomSerAssistant::instance()->showPanel(this);
}

void KVantileTitleWidget::onFeedbackClicked()
{
    QHash<QString, QString> params{{UsageKey::UserClick, UsageValue::Feedback}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    // sender() is the clicked button only while this slot runs from a signal; in a direct call it
    // is null.
    openLink(feedbackUrl(QLatin1String(KServiceLinks::FeedbackHost), tr("export graph ppt"), QStringLiteral("client"), pluginName(),
                         KApplicationFacade::instance()->productVersion(), krt::product::distribNumber()),
             qobject_cast<QWidget *>(sender()));
}

QString flatButtonStyleSheet()
{
    // Half-clear black over the white strip gives a grey of about 230 under the mouse and 217 when
    // pressed, out of 255.
    return QStringLiteral("\t\tQPushButton { border-radius:%1px; color:#666666; } "
                          "\t\tQPushButton { background:transparent; } "
                          "\t\tQPushButton:hover { background-color:rgba(0,0,0,10%); } "
                          "\t\tQPushButton:pressed { background-color:rgba(0,0,0,15%); }")
        .arg(dpiStyleNumber(4));
}
