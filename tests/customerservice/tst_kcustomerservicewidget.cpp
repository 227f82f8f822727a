// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kcustomerservicelinks.h>
#include <kcustomerservicewidget.h>
#include <kqrcodewidget.h>

#include <keventrecorder.h>
#include <khosttestmain.h>
#include <kpluginresources.h>
#include <kscalefactorguard.h>
#include <ktranslationguard.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Takes over the browser for https links while it lives.
class KUrlRecorder : public QObject
{
    Q_OBJECT
public:
    KUrlRecorder()
    {
        // Qt finds the slot by its name at run time, so "openUrl" has to stay a slot that takes a
        // single QUrl; the compiler would not notice a rename.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        // Local pages are caught as well, so a link with a file address is recorded and not opened
        // on the desktop running the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    ~KUrlRecorder() override
    {
        // The registrations are global to the process, so both schemes taken in the constructor
        // are given back here.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // In the order they were opened, repeats included, so a comparison with the whole list also
    // catches a link opened twice.
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};

// The export dialog as far as the panel sees it: a window with a title bar child, and
// the dialog's own style sheet, which every widget below it inherits.
struct KDialogStandIn
{
    KDialogStandIn()
        : titleBar(new QWidget(&dialog))
    {
        dialog.setStyleSheet(QStringLiteral("background-color: #F9F8F8"));
        // The title bar takes only the top 52 of 436 rows, so the two centres lie 192 pixels apart
        // (rows 25 and 217). A panel centred on its parent, the title bar, instead of on the
        // dialog would therefore be noticed.
        dialog.setGeometry(300, 200, 580, 436);
        titleBar->setGeometry(0, 0, 580, 52);
    }

    // Declared before titleBar because members are built in this order and the title bar needs the
    // dialog as its parent. The dialog also owns and deletes it.
    QDialog dialog;
    QWidget *titleBar;
};

// In screen coordinates, because the panel is a window of its own and its position cannot be
// compared with the dialog's otherwise.
QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Finds a button by its "source_ic" property, the name under which its clicks are reported, and
// gives null if no button has it. A button without the property reads as an empty string, so an
// empty name would match the first such button.
QPushButton *buttonBySource(const QWidget *panel, const QString &sourceIc)
{
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        if (button->property("source_ic").toString() == sourceIc)
            return button;
    }
    return nullptr;
}

// Gives one entry per recorded event, in order. An event of another name, or a question event that
// carries a "role", becomes "unexpected ..." instead of being skipped, so comparing the list with
// the expected types also fails on stray events.
QStringList questionTypes(const KEventRecorder &recorder)
{
    QStringList types;
    for (const KDcEvent &event : recorder.events()) {
        if (event.name == QLatin1String("pictureppt_question") && !event.params.contains(QStringLiteral("role")))
            types.append(event.params.value(QStringLiteral("type")));
        else
            types.append(QStringLiteral("unexpected %1").arg(event.name));
    }
    return types;
}

} // namespace

// Each test gets a new dialog at scale 1.0 from init(). Panels are children of its title bar, so a
// panel from showPanel() needs no deleting: it goes with the dialog in cleanup().
class TestKCustomerServiceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sizeAndStyleFollowTheScale_data();
    void sizeAndStyleFollowTheScale();
    void staysCentredOverTheDraggedDialog();
    void hideReportsWhoHid_data();
    void hideReportsWhoHid();
    void contactAndNotSolvedShareOneCard();
    void linksOpenAndReport_data();
    void linksOpenAndReport();
    void topicLabelsShowTheirKeys();
    void windowSystemCloseHidesWithoutEvent();
    void slotsWithoutSenderDoNotReport();
    void withoutStyleSheetFile();
    void tabReachesEveryControl();

private:
    KCustomerServiceWidget *showPanel();

    std::unique_ptr<KScaleFactorGuard> m_pScale;
    std::unique_ptr<KDialogStandIn> m_pDialog;
};

void TestKCustomerServiceWidget::initTestCase()
{
    registerPluginResources();
}

void TestKCustomerServiceWidget::init()
{
    m_pScale = std::make_unique<KScaleFactorGuard>(1.0);
    m_pDialog = std::make_unique<KDialogStandIn>();
    m_pDialog->dialog.show();
    // Positions, focus and activation can be relied on only once the window system has really
    // shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(&m_pDialog->dialog));
}

void TestKCustomerServiceWidget::cleanup()
{
    // The reverse of init(): the dialog and the panels below it are destroyed while the scale
    // guard still lives.
    m_pDialog.reset();
    m_pScale.reset();
}

// Gives null if the panel does not appear in time. QVERIFY cannot be used here, since it returns
// without a value, so each caller checks the pointer itself.
KCustomerServiceWidget *TestKCustomerServiceWidget::showPanel()
{
    auto *panel = new KCustomerServiceWidget(m_pDialog->titleBar);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel))
        return nullptr;
    return panel;
}

void TestKCustomerServiceWidget::sizeAndStyleFollowTheScale_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<int>("shadowWidth");
    QTest::addColumn<QStringList>("styleTexts");
    // The title's, the explanation's and a topic's, in whole pixels where the scale gives
    // a fraction (27.5 at 125 %), since a style sheet drops a fractional size.
    QTest::addColumn<QVector<int>>("fontPixels");

    // The window is the content plus a shadow on either side: 472 + 2 * 5 = 482 wide and 354 + 2 *
    // 5 = 364 high.
    QTest::newRow("100 %") << 1.0 << QSize(482, 364) << 5
                           << QStringList{"border: 1px solid", "padding-bottom: 31px;"} << QVector<int>{22, 14, 12};
    // Fractions go different ways: the shadow's 6.25 is cut to 6, while the fonts' 27.5 and 17.5
    // are rounded up to 28 and 18. The width is 472 * 1.25 + 2 * 6 = 602.
    QTest::newRow("125 %") << 1.25 << QSize(602, 454) << 6 << QStringList{"padding-bottom: 38.75px;"}
                           << QVector<int>{28, 18, 15};
    QTest::newRow("150 %") << 1.5 << QSize(722, 545) << 7
                           << QStringList{"border: 1.5px solid", "padding-bottom: 46.5px;", "rgba(0, 0, 0, 224)"}
                           << QVector<int>{33, 21, 18};
}

void TestKCustomerServiceWidget::sizeAndStyleFollowTheScale()
{
    QFETCH(double, scaleFactor);
    QFETCH(QSize, windowSize);
    QFETCH(int, shadowWidth);
    QFETCH(QStringList, styleTexts);

    // Takes over from the 1.0 set in init(), and has to be in place before showPanel() builds the
    // panel. The dialog was already made at 1.0 and keeps its size.
    const KScaleFactorGuard scale(scaleFactor);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    QVERIFY(chinese.isLoaded());
    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);

    QVERIFY(panel->isWindow());
    QCOMPARE(panel->parentWidget(), m_pDialog->titleBar);
    // windowType() gives the type bits without the hints, which is why the frameless hint is
    // checked separately on windowFlags().
    QCOMPARE(int(panel->windowType()), 0x1b);
    QVERIFY(panel->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(panel->testAttribute(Qt::WA_TranslucentBackground));
    // Shown, so that the layout has had its say about the size.
    QCOMPARE(panel->size(), windowSize);
    QCOMPARE(panel->contentsMargins(), QMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth));
    QCOMPARE(panel->contentsRect().size(), windowSize - QSize(2 * shadowWidth, 2 * shadowWidth));

    for (const QString &text : styleTexts)
        QVERIFY2(panel->styleSheet().contains(text), qPrintable(text));
    QFETCH(QVector<int>, fontPixels);
    const char *const texts[] = {"title", "explain", "selection"};
    // Sizes and names are paired by index, so a data row may hold at most as many sizes as there
    // are names.
    for (int i = 0; i < fontPixels.size(); ++i) {
        const QLabel *label = panel->findChild<QLabel *>(QLatin1String(texts[i]));
        QVERIFY2(label, texts[i]);
        QCOMPARE(label->font().pixelSize(), fontPixels[i]);
    }

    // The contact link is measured while the panel is built; it still takes the panel's look.
    for (const char *name : {"contact", "seemore"}) {
        const QPushButton *link = panel->findChild<QPushButton *>(QLatin1String(name));
        QCOMPARE(link->font().pixelSize(), int(12 * scaleFactor));
        QCOMPARE(link->palette().color(QPalette::ButtonText), QColor(0x99, 0x99, 0x99));
    }
}

void TestKCustomerServiceWidget::staysCentredOverTheDraggedDialog()
{
    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);
    QDialog &dialog = m_pDialog->dialog;
    QCOMPARE(globalCentre(panel), globalCentre(&dialog));

    // Each step starts from where the last one ended, and the steps go both ways on both axes. The
    // move reaches the panel through events, so the comparison is retried until it holds.
    for (const QPoint &step : {QPoint(40, 25), QPoint(-130, 7), QPoint(3, -90)}) {
        dialog.move(dialog.pos() + step);
        QTRY_COMPARE(globalCentre(panel), globalCentre(&dialog));
    }

    // A hidden panel keeps following, so it shows up over the dialog again, also after
    // a drag of many small moves.
    panel->hide();
    for (int i = 0; i < 5; ++i) {
        dialog.move(dialog.pos() + QPoint(12, 12));
        // Lets each move be handled by itself; without this the panel might see the five moves
        // only together at the end.
        QCoreApplication::processEvents();
    }
    panel->show();
    QTRY_COMPARE(globalCentre(panel), globalCentre(&dialog));
}

void TestKCustomerServiceWidget::hideReportsWhoHid_data()
{
    QTest::addColumn<QString>("sourceIc");
    QTest::addColumn<QString>("type");

    QTest::newRow("close button") << "close"
                                  << "close";
    QTest::newRow("solved") << "resolved"
                            << "resolved";
    // An empty name stands for the key press. Esc is expected to report the same type as the close
    // button.
    QTest::newRow("Esc") << ""
                         << "close";
}

void TestKCustomerServiceWidget::hideReportsWhoHid()
{
    QFETCH(QString, sourceIc);
    QFETCH(QString, type);

    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);
    // Opens the card first, so that the test also shows that hiding the panel this way hides the
    // card.
    QTest::mouseClick(buttonBySource(panel, QStringLiteral("customer_service")), Qt::LeftButton);
    auto *card = panel->findChild<KQrCodeWidget *>();
    QVERIFY(card && card->isVisible());

    // Made after the click above, whose own "customer_service" event would otherwise head the
    // list.
    const KEventRecorder recorder;
    if (sourceIc.isEmpty()) {
        // Without an active window there is no focus widget to send the key to. The open card
        // holds the focus, so Esc has to take effect from inside it.
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(buttonBySource(panel, sourceIc), Qt::LeftButton);
    }
    QCOMPARE(questionTypes(recorder), QStringList{type});
    QVERIFY(!panel->isVisible());
    // isVisible() would be false merely because the panel is hidden; isHidden() shows that the
    // card itself was hidden, and so stays away when the panel returns.
    QVERIFY(card->isHidden());

    // Shown again, the panel comes back without the card.
    panel->show();
    QVERIFY(!card->isVisible());
}

void TestKCustomerServiceWidget::contactAndNotSolvedShareOneCard()
{
    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);
    // The card is not built with the panel but on the first click that asks for it.
    QVERIFY(!panel->findChild<KQrCodeWidget *>());

    const KEventRecorder recorder;
    QTest::mouseClick(buttonBySource(panel, QStringLiteral("customer_service")), Qt::LeftButton);
    auto *card = panel->findChild<KQrCodeWidget *>();
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->geometry().center(), panel->rect().center());

    QTest::mouseClick(card->findChild<QPushButton *>(), Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QVERIFY(panel->isVisible());

    QTest::mouseClick(buttonBySource(panel, QStringLiteral("unsettled")), Qt::LeftButton);
    QVERIFY(card->isVisible());
    // Clicked while the card is already open: the click is still reported, but no second card is
    // made.
    QTest::mouseClick(buttonBySource(panel, QStringLiteral("customer_service")), Qt::LeftButton);
    QCOMPARE(panel->findChildren<KQrCodeWidget *>().size(), 1);
    // One entry for each of the three requests; closing the card in between reports nothing.
    QCOMPARE(questionTypes(recorder), (QStringList{"customer_service", "unsettled", "customer_service"}));
}

void TestKCustomerServiceWidget::linksOpenAndReport_data()
{
    QTest::addColumn<QString>("sourceIc");
    QTest::addColumn<QString>("otherLink"); // set on the button first, unless empty
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("types");

    // The vendor's pages or the project's own, as the build chose; each its own address.
    QTest::newRow("dissatisfied topic") << "change_unsatisfactory" << QString()
                                        << KCustomerServiceLinks::unsatisfiedTopic() << QStringList{"pictureppt"};
    QTest::newRow("purchase record") << "receipt" << QString() << KCustomerServiceLinks::purchaseRecord()
                                     << QStringList{"receipt"};
    QTest::newRow("see more") << "more_question" << QString() << KCustomerServiceLinks::seeMore()
                              << QStringList{"more_question"};
    const QString other = QStringLiteral("https://help.vendor.example/hc/sections/30255");
    // The same button as in the row above with another address: the link opens, but no event is
    // expected, so the report depends on the address and not on the button alone.
    QTest::newRow("a link of no topic") << "more_question" << other << other << QStringList();
}

void TestKCustomerServiceWidget::linksOpenAndReport()
{
    QFETCH(QString, sourceIc);
    QFETCH(QString, otherLink);
    QFETCH(QString, url);
    QFETCH(QStringList, types);

    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);
    QPushButton *button = buttonBySource(panel, sourceIc);
    QVERIFY(button);
    // A row without another link checks the address the panel itself gave the button; otherwise
    // that address is replaced before the click.
    if (otherLink.isEmpty())
        QCOMPARE(button->property("url_link").toString(), url);
    else
        button->setProperty("url_link", otherLink);

    const KUrlRecorder urls;
    const KEventRecorder recorder;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(urls.urls, QList<QUrl>{QUrl(url)});
    QCOMPARE(urls.urls.value(0).toString(), url);
    QCOMPARE(questionTypes(recorder), types);
    QVERIFY(panel->isVisible());
}

void TestKCustomerServiceWidget::topicLabelsShowTheirKeys()
{
    // Destroyed at the end of the test, before the dialog, and so taken off its parent's list of
    // children in time not to be deleted twice.
    const KCustomerServiceWidget panel(m_pDialog->titleBar);
    QStringList labels;
    for (const QLabel *label : panel.findChildren<QLabel *>(QStringLiteral("selection")))
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{"unsatisfied", "get_invoice"}));
}

void TestKCustomerServiceWidget::windowSystemCloseHidesWithoutEvent()
{
    // Becomes null if the panel is deleted, so the check after the close can tell a hidden panel
    // from a destroyed one.
    QPointer<KCustomerServiceWidget> panel = showPanel();
    QVERIFY(panel);
    QTest::mouseClick(buttonBySource(panel, QStringLiteral("customer_service")), Qt::LeftButton);
    auto *card = panel->findChild<KQrCodeWidget *>();

    const KEventRecorder recorder;
    // What the window system sends when the user closes the window.
    QCloseEvent close;
    // Sent to the native window's object and not to the widget, since that is where a close from
    // the window system arrives.
    QCoreApplication::sendEvent(panel->windowHandle(), &close);
    QCoreApplication::processEvents();
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());
    QVERIFY(recorder.events().isEmpty());

    // The card was never hidden itself, so it comes back with the panel.
    panel->show();
    QVERIFY(card->isVisible());
}

void TestKCustomerServiceWidget::slotsWithoutSenderDoNotReport()
{
    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);

    const KUrlRecorder urls;
    const KEventRecorder recorder;
    // Called directly and not through a signal, so the slot has no sender to read a link from:
    // nothing opens and nothing is reported. onHide below still hides the panel.
    QVERIFY(QMetaObject::invokeMethod(panel, "onOpenUrlLink"));
    QVERIFY(panel->isVisible());
    QVERIFY(QMetaObject::invokeMethod(panel, "onHide"));
    QVERIFY(!panel->isVisible());
    QVERIFY(urls.urls.isEmpty());
    QVERIFY(recorder.events().isEmpty());
}

void TestKCustomerServiceWidget::withoutStyleSheetFile()
{
    unregisterPluginResources();
    const KCustomerServiceWidget panel(m_pDialog->titleBar);
    // Put back before the first check, because a failing check leaves the function at once and the
    // tests after it would run without resources.
    registerPluginResources();
    QVERIFY(panel.styleSheet().isEmpty());
    // Qt's default font may need more room than the panel's own, and the explanation
    // more lines; never less.
    QCOMPARE(panel.size().expandedTo(QSize(482, 364)), panel.size());
    auto *explain = panel.findChild<QLabel *>(QStringLiteral("explain"));
    // The label's text wraps, so its height has to suit the width it was given; with less, the
    // last lines would be cut off.
    QVERIFY(explain->height() >= explain->heightForWidth(explain->width()));
}

// Needs only the class declaration, so the test defined below it runs like the others.
VANTILE_HOST_TEST_MAIN(TestKCustomerServiceWidget)
void TestKCustomerServiceWidget::tabReachesEveryControl()
{
    KCustomerServiceWidget *panel = showPanel();
    QVERIFY(panel);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Contact Service"));
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    QTest::mouseClick(buttonBySource(panel, QStringLiteral("customer_service")), Qt::LeftButton);
    // The card takes the keys when it opens.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cardClose"));

    QStringList walked;
    // Eight steps make one full round: the panel's seven buttons, then back to the card's close
    // button, where the walk began.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY(button);
        // A button without an object name is listed by the text it shows.
        walked << (button->objectName().isEmpty() ? button->text() : button->objectName());
    }
    QCOMPARE(walked, (QStringList{"close", "unsatisfied", "get_invoice", "seemore", "contact", "solved", "notSolved",
                                  "cardClose"}));
    // The round ended on the card's close button, so Space presses that one: the card goes and the
    // panel stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(panel->findChild<KQrCodeWidget *>()->isHidden());
    QVERIFY(panel->isVisible());
}

#include "tst_kcustomerservicewidget.moc"
