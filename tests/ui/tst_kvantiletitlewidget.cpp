// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kfeedbacklink.h>
#include <kvantiletitlewidget.h>

#include <kpluginresources.h>
#include <kservicelinks.h>

#include <keventrecorder.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>
#include <ktranslationguard.h>

#include <kcoreapplication.h>
#include <krti18n.h>
#include <krtproduct.h>

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

// Drives the real title bar widget with synthetic clicks and mouse moves, and checks the signals
// it emits, the usage events it posts, the links it opens and the sizes it takes at a scale of
// 1.5. Handlers for the https and file schemes pass opened links to one recorder object, which the
// feedback test empties before its click. That test then compares the recorded link with one built
// by feedbackUrl(), and goes on to check feedbackUrl() itself with a vendor's host. The test for a
// missing browser takes the handlers away and puts them back, because the other tests share them.
Q_DECLARE_METATYPE(QMouseEvent *)

namespace {

// Gives the feedback link's product name another text, as a translation would.
class KProductNameTranslator : public QTranslator
{
public:
    // The name is fixed for the life of the translator, so each data row builds its own.
    explicit KProductNameTranslator(const QString &productName)
        : m_strProductName(productName)
    {
    }

    // A QTranslator with no file loaded calls itself empty, and installTranslator() then reports
    // failure and sends no LanguageChange event. Answering false makes this one count as a working
    // translator.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Both context and source text must match, so the same words used by another class keep
        // their text.
        if (qstrcmp(context, "KVantileTitleWidget") == 0 && qstrcmp(sourceText, "export graph ppt") == 0)
            return m_strProductName;
        // A null string means "not translated here", which lets Qt ask the next translator and
        // finally fall back to the source text.
        return QString();
    }

private:
    QString m_strProductName;
};

} // namespace

// Records the links the title bar opens instead of starting a browser.
class KLinkRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order of opening. Nothing empties the list by itself, so a test that compares it
    // clears it first.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot that takes one QUrl, and a new name must also go into the setUrlHandler() calls.
    void openUrl(const QUrl &url) { urls.append(url); }
};

class TestVantileTitleWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mouseSignalsFollowTheButtons();
    void closeButtonEmitsCloseWindowOnce();
    void helpLinkShowsThePanelOverTheTitleBar();
    void feedbackOpensOneEncodedLink_data();
    void feedbackOpensOneEncodedLink();
    void feedbackWithoutVendorOpensTheOwnPage();
    void feedbackWithoutBrowserSaysSo();
    void sizesAndStylesAt150Percent();

private:
    // The URL handlers point at this member, so it has to outlive their registration;
    // cleanupTestCase() removes them while the test object still exists.
    KLinkRecorder m_links;
};

void TestVantileTitleWidget::initTestCase()
{
    registerPluginResources();
    // QSignalSpy stores signal arguments as QVariants, so a pointer type carried by the spied
    // mouse signals must be known to the meta-type system before a spy is made.
    qRegisterMetaType<QMouseEvent *>();
    // Both schemes are caught because the feedback link is an https page with a vendor and a local
    // file without one.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_links, "openUrl");
}

void TestVantileTitleWidget::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Moves count only while the button is held. Of the five moves sent here, the one before the press
// and the one after the release must stay silent, which leaves three.
void TestVantileTitleWidget::mouseSignalsFollowTheButtons()
{
    KVantileTitleWidget titleBar;
    titleBar.resize(640, 52);
    titleBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titleBar));
    QSignalSpy presses(&titleBar, &KVantileTitleWidget::titleMousePress);
    QSignalSpy moves(&titleBar, &KVantileTitleWidget::titleMouseMove);
    QSignalSpy releases(&titleBar, &KVantileTitleWidget::titleMouseRelease);
    // Events go to the window rather than to a widget, so Qt picks the receiver under the pointer
    // as it would for a real mouse. Positions are therefore given in title bar coordinates, hence
    // the mapTo() below.
    QWindow *window = titleBar.windowHandle();
    auto *title = titleBar.findChild<QLabel *>(QStringLiteral("titleLabel"));
    const QPoint onTitle = title->mapTo(&titleBar, title->rect().center());

    QTest::mouseMove(window, onTitle + QPoint(5, 0));
    QCOMPARE(moves.count(), 0);
    QTest::mousePress(window, Qt::LeftButton, {}, onTitle);
    QTest::mouseMove(window, onTitle + QPoint(10, 2));
    QTest::mouseMove(window, onTitle + QPoint(20, 4));
    QTest::mouseMove(window, onTitle + QPoint(30, 6));
    QTest::mouseRelease(window, Qt::LeftButton, {}, onTitle + QPoint(30, 6));
    // The button is up again, so this move must not raise the count to four.
    QTest::mouseMove(window, onTitle + QPoint(40, 8));

    QCOMPARE(presses.count(), 1);
    QCOMPARE(moves.count(), 3);
    QCOMPARE(releases.count(), 1);
}

void TestVantileTitleWidget::closeButtonEmitsCloseWindowOnce()
{
    KVantileTitleWidget titleBar;
    titleBar.resize(640, 52);
    titleBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titleBar));
    QSignalSpy closes(&titleBar, &KVantileTitleWidget::closeWindow);
    QSignalSpy presses(&titleBar, &KVantileTitleWidget::titleMousePress);
    QSignalSpy releases(&titleBar, &KVantileTitleWidget::titleMouseRelease);
    auto *closeButton = titleBar.findChild<QPushButton *>(QStringLiteral("closeButton"));
    const QPoint onButton = closeButton->mapTo(&titleBar, closeButton->rect().center());

    // Sent through the window, so that the press would reach the title bar if the button let it
    // through.
    QTest::mouseClick(titleBar.windowHandle(), Qt::LeftButton, {}, onButton);

    QCOMPARE(closes.count(), 1);
    // The button takes the press: nothing starts a drag.
    QCOMPARE(presses.count(), 0);
    QCOMPARE(releases.count(), 0);
}

void TestVantileTitleWidget::helpLinkShowsThePanelOverTheTitleBar()
{
    KVantileTitleWidget titleBar;
    titleBar.resize(640, 52);
    titleBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titleBar));
    // Made after the widget is shown, so that the list compared below holds just what the click
    // posts.
    const KEventRecorder recorder;

    titleBar.findChild<QPushButton *>(QStringLiteral("customerLink"))->click();

    QWidget *panel = nullptr;
    // The panel is looked up by class name among all descendants, since it exists as a child of
    // the title bar only once the link has been clicked.
    for (QWidget *child : titleBar.findChildren<QWidget *>()) {
        if (child->inherits("KCustomerServiceWidget"))
            panel = child;
    }
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(recorder.names(), QStringList{"pictureppt_question"});
    QCOMPARE(recorder.events().first().params.value("type"), QStringLiteral("show"));
}

void TestVantileTitleWidget::feedbackOpensOneEncodedLink_data()
{
    QTest::addColumn<QString>("productName");

    // An empty name stands for "install no translator", so the link carries the untranslated text.
    QTest::newRow("source text") << QString();
    // Unencoded, this would end the value at "R" and start a second key "D" with the value "1".
    QTest::newRow("ampersand and equals") << "R&D=1";
    // Unencoded, everything after "C" would become the URL's fragment and never be part of the
    // query.
    QTest::newRow("hash") << "C# edition";
    // The text holds a literal "%25". If its percent sign were not encoded again, decoding would
    // give "50% off" instead of "50%25 off".
    QTest::newRow("percent") << "50%25 off";
    QTest::newRow("plus and non-Latin") << QStringLiteral("a+b 输出");
}

void TestVantileTitleWidget::feedbackOpensOneEncodedLink()
{
    QFETCH(QString, productName);
    KProductNameTranslator translator(productName);
    if (!productName.isEmpty())
        QCoreApplication::installTranslator(&translator);
    KVantileTitleWidget titleBar;
    // The recorder is shared by all rows, so links from an earlier row would otherwise spoil the
    // comparison of the whole list.
    m_links.urls.clear();
    const KEventRecorder recorder;

    titleBar.findChild<QPushButton *>(QStringLiteral("feedbackButton"))->click();
    // In the first row nothing was installed, and removing an unknown translator merely returns
    // false.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(recorder.names(), QStringList{"pictureppt_clickbuttn"});
    QCOMPARE(recorder.events().first().params.value("user_click"), QStringLiteral("feebback"));
    QCOMPARE(recorder.events().first().params.value("role"), QStringLiteral("NoLogin"));
    const auto version = qobject_cast<KCoreApplication *>(QCoreApplication::instance())->productVersion();
    // An empty version would match itself in the comparisons below and prove nothing.
    QVERIFY(!version.isEmpty());
    const QString product = productName.isEmpty() ? QStringLiteral("export graph ppt") : productName;
    // The vendor's page or the project's own, as the build chose.
    QCOMPARE(m_links.urls, (QList<QUrl>{feedbackUrl(QLatin1String(KServiceLinks::FeedbackHost), product,
                                                     QStringLiteral("client"), QStringLiteral("vantile"), version,
                                                     krt::product::distribNumber())}));

    // On a vendor's feedback page, each value is one value of its own key.
    const QUrl url = feedbackUrl(QStringLiteral("feedback.vendor.example"), product, QStringLiteral("client"),
                                 QStringLiteral("vantile"), version, krt::product::distribNumber());
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("feedback.vendor.example"));
    QCOMPARE(url.path(), QStringLiteral("/feedback/front"));
    QVERIFY(!url.hasFragment());
    using Item = QPair<QString, QString>;
    const QList<Item> expected{
        {"product_name", product},
        {"app_type", "client"},
        {"app_name", "vantile"},
        {"app_version", version},
        {"app_dist", krt::product::distribNumber()},
    };
    // The list comparison also fixes the order and number of the keys. It would not notice a bare
    // plus sign, because QUrlQuery does not turn one into a space; that needs the check on the
    // encoded text that follows.
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), expected);
    // A "+" left as it is reads as a space to the feedback service.
    QVERIFY(!url.query(QUrl::FullyEncoded).contains(QLatin1Char('+')));
}

// Without a vendor, the project's own page in the dialog's language, which takes no query.
void TestVantileTitleWidget::feedbackWithoutVendorOpensTheOwnPage()
{
    // The empty host is what selects the local page. The other arguments are filled in to show
    // that they leave no trace in the link.
    const QUrl url = feedbackUrl(QString(), QStringLiteral("export graph ppt"), QStringLiteral("client"),
                                 QStringLiteral("vantile"), QStringLiteral("1.0"), QStringLiteral("d"));
    QVERIFY(url.isLocalFile());
    QVERIFY2(url.path().endsWith(QStringLiteral("/mui/") + krt::i18n::language() + QStringLiteral("/help/feedback.html")),
             qPrintable(url.toString()));
    QVERIFY(!url.hasQuery());
}

void TestVantileTitleWidget::feedbackWithoutBrowserSaysSo()
{
    // No handler and no browser on this platform: the page cannot be opened.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    KVantileTitleWidget titleBar;
    titleBar.resize(640, 52);
    titleBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titleBar));
    auto *feedback = titleBar.findChild<QPushButton *>(QStringLiteral("feedbackButton"));
    QTest::mouseClick(feedback, Qt::LeftButton);
    // Put back before the checks below, since a failed check returns from the function at once and
    // later tests would run without the recorder.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_links, "openUrl");
    QTRY_VERIFY(QToolTip::isVisible());
    // Built from the same parts as the button's own link, so the message must name the very page
    // that failed to open.
    const QUrl page = feedbackUrl(QLatin1String(KServiceLinks::FeedbackHost), QStringLiteral("export graph ppt"),
                                  QStringLiteral("client"), QStringLiteral("vantile"),
                                  qobject_cast<KCoreApplication *>(QCoreApplication::instance())->productVersion(),
                                  krt::product::distribNumber());
    QCOMPARE(QToolTip::text(), QStringLiteral("No web browser could open this page: ") + page.toDisplayString());
    // The tooltip is global to the application and would otherwise stay up after this test.
    QToolTip::hideText();
}

void TestVantileTitleWidget::sizesAndStylesAt150Percent()
{
    // Both guards come before the widget, so its constructor already sees the scale and the
    // language. Locals are destroyed in reverse order, so the widget also goes before them.
    const KScaleFactorGuard scaleFactor(1.5);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    QVERIFY(chinese.isLoaded());
    KVantileTitleWidget titleBar;
    auto *title = titleBar.findChild<QLabel *>(QStringLiteral("titleLabel"));
    auto *link = titleBar.findChild<QPushButton *>(QStringLiteral("customerLink"));
    auto *feedback = titleBar.findChild<QPushButton *>(QStringLiteral("feedbackButton"));
    auto *closeButton = titleBar.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(title && link && feedback && closeButton);
    QLabel *icon = nullptr;
    for (QLabel *label : titleBar.findChildren<QLabel *>()) {
        // Relies on the title bar having just one label besides the title; with more, the last one
        // found would be checked.
        if (label != title)
            icon = label;
    }
    QVERIFY(icon);

    // Sizes below are the scaled ones: a 48 pixel icon is 32 at a scale of 1.0, and a 27 pixel
    // font is 18.
    QCOMPARE(titleBar.layout()->contentsMargins(), QMargins(30, 0, 24, 0));
    QCOMPARE(icon->size(), QSize(48, 48));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    QCOMPARE(title->minimumSize(), QSize(192, 36));
    QCOMPARE(title->maximumSize(), QSize(192, 36));
    // Style sheet fonts are applied when a widget is polished, which normally happens on first
    // show. This title bar is never shown, so the fonts must be polished by hand before they are
    // read.
    title->ensurePolished();
    link->ensurePolished();
    QCOMPARE(title->font().pixelSize(), 27);
    QCOMPARE(link->font().pixelSize(), 18);
    // 75 at the least: wider where the icon, drawn at the scale, and the text need it.
    QCOMPARE(feedback->maximumHeight(), 36);
    QVERIFY(feedback->maximumWidth() >= 75);
    QCOMPARE(feedback->iconSize(), QSize(24, 24));
    QCOMPARE(feedback->styleSheet(), flatButtonStyleSheet());
    QCOMPARE(closeButton->maximumSize(), QSize(36, 36));
    QVERIFY(closeButton->styleSheet().contains("border-radius: 6px;"));
    QVERIFY(closeButton->styleSheet().contains("padding: 6px;"));
    QVERIFY(closeButton->styleSheet().contains("image:url(:/vantile/icons/CloseButton.svg);"));
    // Compared character by character, tabs and spaces included, so any change to the shared style
    // has to be made here too.
    QCOMPARE(flatButtonStyleSheet(),
             QStringLiteral("\t\tQPushButton { border-radius:6px; color:#666666; } "
                            "\t\tQPushButton { background:transparent; } "
                            "\t\tQPushButton:hover { background-color:rgba(0,0,0,10%); } "
                            "\t\tQPushButton:pressed { background-color:rgba(0,0,0,15%); }"));
}

VANTILE_HOST_TEST_MAIN(TestVantileTitleWidget)
#include "tst_kvantiletitlewidget.moc"
