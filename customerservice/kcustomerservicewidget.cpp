// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcustomerservicewidget.h"

#include "kcustomerservicelinks.h"
#include "kfolloweventfilter.h"
#include "kqrcodewidget.h"
#include "popupshadow.h"
#include "postquestionevent.h"
#include "scalestylesheet.h"

#include <fittotext.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kfocusring.h>
#include <openlink.h>
#include <usageevents.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

// Builds the customer-service panel and answers the clicks on it. Construction goes through
// initialize() to init(), which loads the style sheet, lays out the parts and ties the panel's
// position to the window that owns it. Three buttons carry their web address in the "url_link"
// property and share onOpenUrlLink(), while "solved" and the close button share onHide(). Both
// slots ask sender() which button was clicked, so they count on being reached through a signal.
// The two contact actions meet in showContactCard(), which makes the card at first need and keeps
// it for later.
KCustomerServiceWidget::KCustomerServiceWidget(QWidget *parent)
    : QWidget(parent)
{
    // A class derived from this one would not get its own init() run: at this point the virtual
    // call still ends in this class, and a second initialize() returns at once.
    initialize();
}

void KCustomerServiceWidget::init()
{
    // The style sheet goes first: a widget polished before it (the contact link, measured
    // while it is built) would keep the look it inherited from the dialog's own style sheet.
    initStyleSheet();
    initUI();
}

void KCustomerServiceWidget::initUI()
{
    // Comes before the first updatePosition(), which centres the panel by the size it has at that
    // moment.
    resize(dpiScaledSize(472, 354));
    // A window of its own that stays with the window that owns it.
    setWindowFlags(Qt::Tool | Qt::SubWindow);
    setWindowTitle(tr("Contact Service"));

    installPopupShadow(this, false);

    // The parent may sit deep inside a dialog and then gets no Move event when the dialog is
    // dragged; its top-level window does. Without a parent, the desktop widget is the anchor.
    QWidget *owner = parentWidget() ? parentWidget()->window() : QApplication::desktop();
    auto *follow = new KFollowEventFilter(owner, this, owner);
    // The filter acts only on later moves of the owner, so the first placing has to be asked for.
    follow->updatePosition();
    owner->installEventFilter(follow);

    auto *layout = new QVBoxLayout(this);
    // The panel keeps the size it was centred with, however long the texts of a language.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(dpiScaledMargins(15, 15, 15, 15));
    layout->setSpacing(0);
    layout->addWidget(createCloseButton(), 0, Qt::AlignRight);
    layout->addSpacing(dpiScaledInt(4));
    addHeading(layout);
    layout->addSpacing(dpiScaledInt(24));
    layout->addWidget(createTopicBox(), 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(24));
    layout->addLayout(createAnswerRow());
    layout->addStretch();
    new KFocusRing(this);
    // Larger where the texts of a language need it, and centred again.
    growToContents(this);
    follow->updatePosition();
}

QPushButton *KCustomerServiceWidget::createCloseButton()
{
    auto *close = new QPushButton(this);
    // onHide() knows this button by its object name. Under another name, closing the panel would
    // be reported as Resolved.
    close->setObjectName(QStringLiteral("close"));
    close->setFixedSize(dpiScaledSize(16, 16));
    close->setCursor(Qt::PointingHandCursor);
    close->setProperty("source_ic", QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    connect(close, &QPushButton::clicked, this, &KCustomerServiceWidget::onHide);
    // Esc leaves the panel as its close button does, reported alike.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, close, &QPushButton::click);
    return close;
}

void KCustomerServiceWidget::addHeading(QVBoxLayout *layout)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addStretch();
    auto *titleIcon = new QLabel(this);
    KAccessibleMarks::mark(titleIcon, KAccessibleMarks::Decorative);
    titleIcon->setObjectName(QStringLiteral("title_icon"));
    titleIcon->setFixedSize(dpiScaledSize(28, 28));
    header->addWidget(titleIcon);
    header->addSpacing(dpiScaledInt(8));
    auto *title = new QLabel(tr("Contact Service"), this);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title);
    header->addStretch();
    layout->addLayout(header);
    layout->addSpacing(dpiScaledInt(11));

    auto *explain = new QLabel(tr("Have you encountered the following problem, we will help you solve it quickly."), this);
    explain->setObjectName(QStringLiteral("explain"));
    // A language whose sentence is wider than the card breaks it rather than cutting it.
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignCenter);
    fixSizeToWrappedText(explain, dpiScaledInt(472 - 2 * 15));
    layout->addWidget(explain, 0, Qt::AlignHCenter);
}

QWidget *KCustomerServiceWidget::createTopicBox()
{
    auto *topicBox = new QWidget(this);
    topicBox->setProperty("type", QStringLiteral("container"));
    // At scale 1 the fixed heights inside add up to 13 + 100 + 16 + 6 = 135 of these 152 pixels;
    // the stretch between the topics and the link takes up the rest.
    topicBox->setFixedSize(dpiScaledSize(408, 152));
    auto *topicLayout = new QVBoxLayout(topicBox);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->setSpacing(0);
    topicLayout->addSpacing(dpiScaledInt(13));
    auto *topics = new QHBoxLayout;
    topics->setContentsMargins(0, 0, 0, 0);
    topics->setSpacing(0);
    topics->addWidget(createTopicButton(QStringLiteral("unsatisfied"), tr("unsatisfied"),
                                        QStringLiteral("change_unsatisfactory"),
                                        KCustomerServiceLinks::unsatisfiedTopic()));
    topics->addWidget(createTopicButton(QStringLiteral("get_invoice"), tr("get_invoice"), QStringLiteral("receipt"),
                                        KCustomerServiceLinks::purchaseRecord()));
    topicLayout->addLayout(topics);
    topicLayout->addStretch();
    // Made on the panel, but adding it to topicLayout hands it over to topicBox, as happens to the
    // two topic buttons.
    auto *seeMore = new QPushButton(tr("see more"), this);
    seeMore->setObjectName(QStringLiteral("seemore"));
    seeMore->setCursor(Qt::PointingHandCursor);
    seeMore->setProperty("source_ic", QStringLiteral("more_question"));
    seeMore->setFixedHeight(dpiScaledInt(16));
    seeMore->setProperty("url_link", KCustomerServiceLinks::seeMore());
    connect(seeMore, &QPushButton::clicked, this, &KCustomerServiceWidget::onOpenUrlLink);
    topicLayout->addWidget(seeMore, 0, Qt::AlignHCenter);
    topicLayout->addSpacing(dpiScaledInt(6));
    return topicBox;
}

QHBoxLayout *KCustomerServiceWidget::createAnswerRow()
{
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(0);
    actions->addSpacing(dpiScaledInt(24));
    auto *contact = new QPushButton(tr("contact customer service"), this);
    contact->setCursor(Qt::PointingHandCursor);
    contact->setObjectName(QStringLiteral("contact"));
    contact->setProperty("source_ic", QStringLiteral("customer_service"));
    contact->adjustSize();
    const int contactWidth = contact->width();
    connect(contact, &QPushButton::clicked, this, &KCustomerServiceWidget::onContactService);
    actions->addWidget(contact);
    // Never closer to the answer buttons than the row keeps to its ends, where long texts
    // take the room that would centre them.
    actions->addSpacerItem(new QSpacerItem(dpiScaledInt(24), 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    auto *solved = new QPushButton(tr("solved"), this);
    solved->setObjectName(QStringLiteral("solved"));
    solved->setFixedHeight(dpiScaledInt(36));
    solved->setCursor(Qt::PointingHandCursor);
    solved->setProperty("source_ic", QStringLiteral("resolved"));
    solved->setDefault(true);
    solved->setProperty("type", QStringLiteral("client"));
    connect(solved, &QPushButton::clicked, this, &KCustomerServiceWidget::onHide);
    actions->addWidget(solved);
    actions->addSpacing(dpiScaledInt(12));
    auto *notSolved = new QPushButton(tr("not solved"), this);
    notSolved->setObjectName(QStringLiteral("notSolved"));
    notSolved->setFixedHeight(dpiScaledInt(36));
    notSolved->setCursor(Qt::PointingHandCursor);
    notSolved->setProperty("source_ic", QStringLiteral("unsettled"));
    notSolved->setDefault(false);
    notSolved->setProperty("type", QStringLiteral("client"));
    connect(notSolved, &QPushButton::clicked, this, &KCustomerServiceWidget::onNotSolved);
    actions->addWidget(notSolved);
    actions->addStretch();
    // As wide as the contact link on the left, so the answer buttons sit in the middle;
    // it gives way first where long texts leave no room for it.
    actions->addSpacerItem(new QSpacerItem(contactWidth, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
    actions->addSpacing(dpiScaledInt(24));
    return actions;
}

QPushButton *KCustomerServiceWidget::createTopicButton(const QString &objectName, const QString &label,
                                                       const QString &sourceIc, const QString &link)
{
    auto *button = new QPushButton(this);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(dpiScaledSize(100, 100));
    button->setObjectName(objectName);
    button->setProperty("type", QStringLiteral("selection"));
    button->setProperty("source_ic", sourceIc);
    // Read back by onOpenUrlLink(), which also picks the usage value by this text.
    button->setProperty("url_link", link);
    // The words are on a label inside; a screen reader reads the button.
    button->setAccessibleName(label);
    connect(button, &QPushButton::clicked, this, &KCustomerServiceWidget::onOpenUrlLink);

    // The picture comes from the style sheet and is drawn inside the paddings, above the label.
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    // A label with plain text ignores mouse presses, so they pass on to the button and a click on
    // the words opens the link too.
    auto *text = new QLabel(label, button);
    text->setFixedHeight(dpiScaledInt(16));
    text->setObjectName(QStringLiteral("selection"));
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(8));
    return button;
}

void KCustomerServiceWidget::initStyleSheet()
{
    QFile file(QStringLiteral(":/vantile/style.qss"));
    // Without the resource the panel is still built and works, in the look it inherits.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString styleSheet = QString::fromUtf8(file.readAll());
    file.close();
    // The scale factor is read once here, as it is for the sizes in initUI(); a panel already
    // built does not follow a later change.
    setStyleSheet(scaleStyleSheet(styleSheet, dpiScaleFactor()));
}

// Opens the page first, then reports it. The purchase-record link, for instance, fails the first
// comparison, matches the second and is reported as Receipt. A link that equals none of the three
// would open unreported.
void KCustomerServiceWidget::onOpenUrlLink()
{
    const QObject *button = sender();
    if (!button)
        return;
    const QString link = button->property("url_link").toString();
    openLink(QUrl(link, QUrl::TolerantMode), qobject_cast<QWidget *>(sender()));
    if (link == KCustomerServiceLinks::unsatisfiedTopic())
        postQuestionEvent(UsageValue::Unsatisfied);
    else if (link == KCustomerServiceLinks::purchaseRecord())
        postQuestionEvent(UsageValue::Receipt);
    else if (link == KCustomerServiceLinks::seeMore())
        postQuestionEvent(UsageValue::MoreQuestion);
}

// Esc arrives here as a click of the close button, so sender() is that button then too. Called
// directly, without a sender, this hides the panel and reports nothing.
void KCustomerServiceWidget::onHide()
{
    if (const QObject *button = sender())
        postQuestionEvent(button->objectName() == QLatin1String("close") ? UsageValue::QuestionClose
                                                                         : UsageValue::Resolved);
    // Hiding only the panel would leave the card marked as shown, and it would reappear with the
    // panel the next time.
    if (m_pQrCodeWidget)
        m_pQrCodeWidget->hide();
    // The panel is kept, and KCustomSerAssistant::showPanel() can show the same one again.
    hide();
}

void KCustomerServiceWidget::onContactService()
{
    showContactCard(UsageValue::CustomerService);
}

void KCustomerServiceWidget::onNotSolved()
{
    showContactCard(UsageValue::Unsettled);
}

// Reports every request, even when the card is already up.
void KCustomerServiceWidget::showContactCard(const char *questionType)
{
    postQuestionEvent(questionType);
    // The card centres itself only while it is built, so it needs the panel's final size. A card
    // of 160 by 186 in a panel of 472 by 354 goes to (235 - 79, 176 - 92) = (156, 84). Its close
    // button merely hides it, so the pointer stays valid for the next request.
    if (!m_pQrCodeWidget)
        m_pQrCodeWidget = new KQrCodeWidget(this);
    m_pQrCodeWidget->show();
    m_pQrCodeWidget->raise();
    // Keyboard users land on the card, whose close button is all it offers.
    m_pQrCodeWidget->setFocus();
}
