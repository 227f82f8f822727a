// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kqrcodewidget.h>
#include <scalestylesheet.h>

#include <kpluginresources.h>
#include <kscalefactorguard.h>
#include <ktranslationguard.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates every text of one context by marking it, and nothing else.
class KContextTranslator : public QTranslator
{
public:
    explicit KContextTranslator(const char *context)
        : m_context(context)
    {
    }

    // QTranslator itself reports empty when no file has been loaded, although this one does have
    // texts to give.
    bool isEmpty() const override { return false; }

    // A null string tells Qt that this translator has nothing for the text, and the lookup goes
    // on. For the matching context, "close" would come back as "[close]".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // QByteArray compares the characters, not the pointers, so equal context names match
        // wherever they are stored.
        return m_context == context ? QStringLiteral("[%1]").arg(QLatin1String(sourceText)) : QString();
    }

private:
    QByteArray m_context;
};

} // namespace

// Builds the card inside a plain panel widget and checks its sizes, its close button and its
// caption. Scale and language are set through guards before a card is constructed, so that the
// card is built under them.
class TestKQrCodeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void closePicturesFollowTheScale_data();
    void closePicturesFollowTheScale();
    void closeButtonHidesOnlyTheCard();
    void explanationUsesTheGeneralContext();
};

void TestKQrCodeWidget::initTestCase()
{
    registerPluginResources();
}

// In each row the code's side is the card's width less both margins: 170 - 2 * 6 = 158 at 100 %.
void TestKQrCodeWidget::layout_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<QSize>("cardSize");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("codeSide");
    QTest::addColumn<int>("closeSide");

    QTest::newRow("100 %") << 1.0 << QSize(170, 196) << 6 << 158 << 20;
    // Not every size is the plain product: 1.5 * 170 is 255, yet the card is 254 wide, and 254 - 2
    // * 9 gives the code's 236. Change these numbers together or the row contradicts itself.
    QTest::newRow("150 %") << 1.5 << QSize(254, 293) << 9 << 236 << 30;
    QTest::newRow("200 %") << 2.0 << QSize(340, 392) << 13 << 314 << 40;
}

void TestKQrCodeWidget::layout()
{
    QFETCH(double, scaleFactor);
    QFETCH(QSize, cardSize);
    QFETCH(int, margin);
    QFETCH(int, codeSide);
    QFETCH(int, closeSide);

    const KScaleFactorGuard scale(scaleFactor);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    QVERIFY(chinese.isLoaded());
    QWidget panel;
    panel.resize(482, 364);
    // The panel's look, which sets the caption's font.
    QFile style(QStringLiteral(":/vantile/style.qss"));
    QVERIFY(style.open(QIODevice::ReadOnly));
    // The style sheet's pixel lengths are scaled by the same factor as the card; at their 100 %
    // size the caption would take up the wrong height.
    panel.setStyleSheet(scaleStyleSheet(QString::fromUtf8(style.readAll()), scaleFactor));
    auto *card = new KQrCodeWidget(&panel);

    // As a plain child the card has its geometry in the panel's coordinates, which is what makes
    // the comparison with panel.rect() below valid.
    QVERIFY(!card->isWindow());
    QCOMPARE(card->size(), cardSize);
    QCOMPARE(card->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(card->geometry().center(), panel.rect().center());

    auto *code = card->findChild<QLabel *>(QStringLiteral("contact"));
    QVERIFY(code);
    QCOMPARE(code->size(), QSize(codeSide, codeSide));
    auto *close = code->findChild<QPushButton *>();
    QVERIFY(close);
    // The button sits flush in the code's top right corner. At 100 % its left edge is at 158 - 20
    // = 138.
    QCOMPARE(close->geometry(), QRect(codeSide - closeSide, 0, closeSide, closeSide));
}

// The rows at 175 % and 190 % lie on either side of the point where the larger pictures take over.
void TestKQrCodeWidget::closePicturesFollowTheScale_data()
{
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<QString>("folder");

    QTest::newRow("100 %") << 1.0 << "/vantile/customerserIcons/";
    QTest::newRow("175 %") << 1.75 << "/vantile/customerserIcons/";
    QTest::newRow("190 %") << 1.9 << "/vantile/2x/";
    QTest::newRow("200 %") << 2.0 << "/vantile/2x/";
}

void TestKQrCodeWidget::closePicturesFollowTheScale()
{
    QFETCH(double, scaleFactor);
    QFETCH(QString, folder);

    const KScaleFactorGuard scale(scaleFactor);
    QWidget panel;
    KQrCodeWidget card(&panel);
    auto *close = card.findChild<QPushButton *>();
    QVERIFY(close);

    const QString styleSheet = close->styleSheet();
    for (const char *picture : {"deleteItem.png", "deleteItem-hover.png", "deleteItem-down.png"}) {
        const QString path = QStringLiteral(":/") + folder + QLatin1String(picture);
        // The style sheet must name the picture for the normal, hovered and pressed button from
        // the expected folder.
        QVERIFY2(styleSheet.contains(QStringLiteral("url(%1)").arg(path)), qPrintable(path));
        // Qt doesn't fail on a style sheet whose picture is missing, so the file is loaded here as
        // well to prove that it exists.
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
}

void TestKQrCodeWidget::closeButtonHidesOnlyTheCard()
{
    const KScaleFactorGuard scale(1.0);
    QWidget panel;
    panel.resize(482, 364);
    // Created before the panel is shown, so the card becomes visible along with it.
    auto *card = new KQrCodeWidget(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(card->isVisible());

    auto *close = card->findChild<QPushButton *>();
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!card->isVisible());
    // A child also counts as invisible when its parent is hidden. The panel still being visible
    // shows that the click hid the card itself.
    QVERIFY(panel.isVisible());
}

void TestKQrCodeWidget::explanationUsesTheGeneralContext()
{
    QWidget panel;
    {
        // The inner block ends this card's life before the translated ones are built on the same
        // panel.
        const KQrCodeWidget card(&panel);
        auto *explain = card.findChild<QLabel *>(QStringLiteral("contact_explain"));
        QVERIFY(explain);
        QCOMPARE(explain->text(), QStringLiteral("scan it with wechat & get customer service"));
    }
    for (const char *context : {"KQrCodeWidget", "QObject"}) {
        KContextTranslator translator(context);
        QCoreApplication::installTranslator(&translator);
        // A new card is built in each round while the translator is installed, so its caption is
        // looked up through it.
        const KQrCodeWidget card(&panel);
        const QString text = card.findChild<QLabel *>(QStringLiteral("contact_explain"))->text();
        // Checks both directions: the caption must be marked for the "QObject" context, and must
        // stay unmarked when the translator covers the widget's own class name.
        QCOMPARE(text.startsWith(QLatin1Char('[')), qstrcmp(context, "QObject") == 0);
        QCoreApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(TestKQrCodeWidget)
#include "tst_kqrcodewidget.moc"
