// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <launchexportdialog.h>

#include <kpluginresources.h>

#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khosttestmain.h>
#include <knumberedsliderenderer.h>
#include <kscalefactorguard.h>
#include <ktranslationguard.h>

#include <QAccessible>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace KDialogDriver;

namespace {

// The colour in the middle of what a label shows: the slide's own colour, or the
// label's white box when no slide was drawn.
QColor shownColour(QLabel *label)
{
    // The sample point is a fraction of the grabbed image's own size, so it holds at any device
    // pixel ratio. A third of the way down also falls on the slide in a cut-off thumbnail: at 274
    // x 81 it reads (137, 27).
    const QImage shown = label->grab().toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 3);
}

} // namespace

// Checks the export dialog's home page by opening it on a deck and reading its widgets, which are
// found by object name. Qt Test runs initTestCase() once, then each test slot once per row of its
// _data() partner, with cleanup() after every run. Deck settings and scale or translation guards
// have to be in place before the dialog opens, as the tests compare what it was built with.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsTheFirstSlides_data();
    void showsTheFirstSlides();
    void startsInTheDecksFolder_data();
    void startsInTheDecksFolder();
    void directoryFieldShowsTheChosenFolder();
    void keepsTheSlidesShape_data();
    void keepsTheSlidesShape();
    void cloudOptionCanBeTakenBack();
    void listsTheAdvantagesFromTheLeftMargin();
    void scalesItsStyleSheets_data();
    void scalesItsStyleSheets();
    void opensBeforeTheSlidesAreDrawn();
    void closedWhileTheHostDrawsTheFirstSlide();

private:
    // Shared by all tests and removed with the fixture. The saved-deck row copies a deck into it,
    // while the chosen-folder test just builds a path below it.
    QTemporaryDir m_folder;
};

void TestHomePage::initTestCase()
{
    // A failure here makes Qt Test skip every test of the class.
    QVERIFY(m_folder.isValid());
    registerPluginResources();
}

void TestHomePage::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once, so closing happens here and not
    // at the end of each test. The next row then starts without the last one's dialog and
    // presentation.
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
}

void TestHomePage::showsTheFirstSlides_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("slides");
    QTest::addColumn<QSize>("firstSize");
    QTest::addColumn<QSize>("secondSize"); // empty: no second thumbnail

    // Without a slide the first label keeps the full single-slide size and stays white.
    QTest::newRow("no slide") << 1.0 << 0 << QSize(322, 176) << QSize();
    QTest::newRow("one slide") << 1.0 << 1 << QSize(322, 176) << QSize();
    QTest::newRow("two slides") << 1.0 << 2 << QSize(274, 150) << QSize(274, 81);
    QTest::newRow("three slides") << 1.0 << 3 << QSize(274, 150) << QSize(274, 81);
    QTest::newRow("one slide at 150 %") << 1.5 << 1 << QSize(483, 264) << QSize();
    // 274 x 150 becomes 411 x 225. The second height, 81 * 1.5 = 121.5, is expected with its
    // fraction dropped, as 121.
    QTest::newRow("three slides at 150 %") << 1.5 << 3 << QSize(411, 225) << QSize(411, 121);
}

void TestHomePage::showsTheFirstSlides()
{
    QFETCH(double, scale);
    QFETCH(int, slides);
    QFETCH(QSize, firstSize);
    QFETCH(QSize, secondSize);
    const KScaleFactorGuard scaleFactor(scale);
    KFakeDeck deck;
    deck.nSlides = slides;
    deck.open();
    // The QPointer turns null if the dialog is destroyed, so the check below it covers that case
    // as well.
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);

    auto *first = dialog->findChild<QLabel *>("slideThumbnail1");
    auto *second = dialog->findChild<QLabel *>("slideThumbnail2");
    QVERIFY(first);
    QCOMPARE(first->size(), firstSize);
    if (slides == 0) {
        QVERIFY(first->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(shownColour(first), QColor(Qt::white));
    } else {
        QCOMPARE(first->pixmap(Qt::ReturnByValue).size(), firstSize);
        // Slides are numbered from 1. rgb() reduces both colours to 8 bits per channel, as
        // comparing QColor objects would also compare how each colour is stored.
        QCOMPARE(shownColour(first).rgb(), KNumberedSlideRenderer::colourOf(1).rgb());
    }
    // A default QSize is (-1, -1) and thus invalid, so the rows that give one demand that the
    // second label does not exist at all.
    QCOMPARE(second != nullptr, secondSize.isValid());
    if (!second)
        return;
    QCOMPARE(second->size(), secondSize);
    // Drawn at the first one's size, so only its top shows.
    QCOMPARE(second->pixmap(Qt::ReturnByValue).size(), firstSize);
    // The mask drops the horizontal flags, which may have any value here.
    QCOMPARE(second->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    QCOMPARE(shownColour(second).rgb(), KNumberedSlideRenderer::colourOf(2).rgb());
    // Its lower edge is the preview box's.
    QWidget *preview = dialog->findChild<QWidget *>("pPrevierWidget");
    // geometry() is in the coordinates of the label's parent and contentsRect() in the preview's
    // own, so the comparison relies on the label being a direct child of the preview.
    QCOMPARE(second->geometry().bottom(), preview->contentsRect().bottom());
}

void TestHomePage::startsInTheDecksFolder_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved deck") << true;
    QTest::newRow("never saved") << false;
}

void TestHomePage::startsInTheDecksFolder()
{
    QFETCH(bool, saved);
    QString expected;
    if (saved) {
        const QString folder = m_folder.filePath(QStringLiteral("My decks"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Q3 review.pptx");
        // QFile::copy() does not overwrite, so this needs a folder that does not hold the file
        // yet, which the fresh temporary folder provides.
        QVERIFY(QFile::copy(QStringLiteral(VANTILE_SAMPLE_DECK), path));
        QString error;
        QVERIFY2(KHostApplication::instance().openPresentation(path, &error), qPrintable(error));
        expected = QDir::toNativeSeparators(folder);
    } else {
        // The temporary KFakeDeck is gone at the end of this statement, so the test counts on the
        // opened deck outlasting it. Tests that set fields or a callback use a named deck instead.
        KFakeDeck().open();
        // A deck that was never saved has no folder, so the desktop is expected.
        expected = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    }
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    auto *field = dialog->findChild<QLineEdit *>("dirEdit");
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->toolTip(), expected);
}

void TestHomePage::directoryFieldShowsTheChosenFolder()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    auto *field = dialog->findChild<QLineEdit *>("dirEdit");
    const QString before = field->text();
    // The start of a long path shows, with the text marked, so that typing or pasting
    // replaces it whole.
    QCOMPARE(field->cursorPosition(), 0);
    // selectAll() would leave the cursor at the end. Cursor 0 with the whole text selected means
    // that the selection was made backwards, from the end to the start.
    QCOMPARE(field->selectedText(), before);

    const QString chosen = QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("a folder whose name is "
                                                                                     "longer than the field")));
    QVERIFY(chooseDirectory(dialog, chosen));
    QCOMPARE(field->text(), chosen);
    QCOMPARE(field->toolTip(), chosen);
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(field->selectedText(), chosen);
    // The picker sits inside the field's right end.
    QAbstractButton *picker = button(dialog, "selectDirButton");
    // With the field as its parent, the picker's geometry is in the field's coordinates and can be
    // compared with rect() below.
    QCOMPARE(picker->parentWidget(), field);
    QCOMPARE(picker->geometry().right(), field->rect().right());
    // Typed text stops short of it.
    QCOMPARE(field->textMargins().right(), picker->width());
}

void TestHomePage::keepsTheSlidesShape_data()
{
    QTest::addColumn<qint64>("widthEmu");
    QTest::addColumn<qint64>("heightEmu");
    QTest::addColumn<int>("slides");

    // The casts matter: Qt Test requires the streamed type to match the column's type exactly, and
    // a plain literal would be an int. Every shape in these rows is narrower than its label (274 /
    // 150 = 1.83 against 1.78 for 16:9), so the white bands are at the left and right.
    QTest::newRow("16:9, two thumbnails") << qint64(12192000) << qint64(6858000) << 3;
    QTest::newRow("4:3, two thumbnails") << qint64(9144000) << qint64(6858000) << 3;
    QTest::newRow("A4 landscape, two thumbnails") << qint64(10692000) << qint64(7560000) << 3;
    QTest::newRow("4:3, one thumbnail") << qint64(9144000) << qint64(6858000) << 1;
    QTest::newRow("portrait A4, one thumbnail") << qint64(7560000) << qint64(10692000) << 1;
}

// The slide is fitted into its label, centred on white, never stretched.
void TestHomePage::keepsTheSlidesShape()
{
    QFETCH(qint64, widthEmu);
    QFETCH(qint64, heightEmu);
    QFETCH(int, slides);
    KFakeDeck deck;
    deck.nSlides = slides;
    deck.nWidthEmu = widthEmu;
    deck.nHeightEmu = heightEmu;
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    auto *first = dialog->findChild<QLabel *>("slideThumbnail1");
    const QImage shown = first->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), first->size());
    const QRgb slideColour = KNumberedSlideRenderer::colourOf(1).rgb();
    // Grows into the bounding box of all pixels in the slide's exact colour. Other colours inside
    // the slide do no harm as long as its outer rows and columns still contain this one.
    QRect drawn;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == slideColour)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // Also keeps the division below from dividing by a zero height.
    QVERIFY(!drawn.isEmpty());
    const double aspect = double(drawn.width()) / drawn.height();
    const double expected = double(widthEmu) / heightEmu;
    // One percent allows for rounding to whole pixels but not for stretching. A 4:3 slide 176 high
    // is about 235 wide, 1.335 against 1.333. Even 16:9 stretched to 274 x 150 would be 2.7 % off.
    QVERIFY2(qAbs(aspect / expected - 1) < 0.01, qPrintable(QStringLiteral("%1 against %2").arg(aspect).arg(expected)));
    // Centred: the white bands on either side are the same within a pixel.
    QVERIFY(qAbs(drawn.left() - (shown.width() - 1 - drawn.right())) <= 1);
    // right() and bottom() name the last pixel inside the rectangle, hence the - 1. With 235 of
    // 322 columns drawn, 87 are left over, which gives bands of 43 and 44.
    QVERIFY(qAbs(drawn.top() - (shown.height() - 1 - drawn.bottom())) <= 1);
    // The corner lies in a side band, since none of the rows has a slide as wide as its label.
    QCOMPARE(QColor(shown.pixel(0, 0)), QColor(Qt::white));
}

void TestHomePage::cloudOptionCanBeTakenBack()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QAbstractButton *cloud = button(dialog, "cloudRadio");
    // A check box, for users and for screen readers.
    QVERIFY(qobject_cast<QCheckBox *>(cloud));
    QAccessibleInterface *option = QAccessible::queryAccessibleInterface(cloud);
    QCOMPARE(option->role(), QAccessible::CheckBox);
    // Its box is square: ticked, the box is filled up to near its corner, where a round
    // one leaves the page's colour.
    cloud->setChecked(true);
    // The style needs the button's own rectangle, state and font to work out where the indicator
    // lies.
    QStyleOptionButton look;
    look.initFrom(cloud);
    const QRect box = cloud->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, cloud);
    const QImage shown = cloud->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // The indicator's rectangle is in logical pixels and the grab in device pixels. At a ratio of
    // 2, a box at x = 0 is sampled in column 2, one logical pixel in from the edge.
    const QColor corner = shown.pixelColor(int((box.x() + 1) * ratio), int((box.y() + 1) * ratio));
    // Accepts a strongly red or orange fill. A white page has green at 255 and fails the second
    // condition.
    QVERIFY2(corner.red() > 200 && corner.green() < 160, qPrintable(corner.name()));
    // Gives the clicks below a known start: they must switch the option on, off and on again.
    cloud->setChecked(false);
    QCOMPARE(cloud->text(), QStringLiteral("Backup to cloud disk"));
    QVERIFY(!cloud->isChecked());
    QTest::mouseClick(cloud, Qt::LeftButton);
    QVERIFY(cloud->isChecked());
    QTest::mouseClick(cloud, Qt::LeftButton);
    QVERIFY(!cloud->isChecked());
    QTest::mouseClick(cloud, Qt::LeftButton);
    QVERIFY(cloud->isChecked());
}

void TestHomePage::listsTheAdvantagesFromTheLeftMargin()
{
    const KScaleFactorGuard scaleFactor(1.0);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    const KTranslationGuard chinese(QStringLiteral("zh_CN"));
    // Without the translation the texts and the layout compared below would be those of another
    // language.
    QVERIFY(chinese.isLoaded());

    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QWidget *strip = dialog->findChild<QWidget *>("pDescWidget");
    QVERIFY(strip);
    QCOMPARE(strip->size(), QSize(576, 37));
    QStringList texts;
    int firstIconX = -1;
    // Labels with a pixmap count as icons, the others as texts. findChildren() follows the order
    // of the child list, so the comparison of the texts also checks their order.
    for (QLabel *label : strip->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull()) {
            QCOMPARE(label->size(), QSize(18, 18));
            if (firstIconX < 0)
                firstIconX = label->x();
        } else {
            texts.append(label->text());
        }
    }
    // The position is relative to the strip. Without any icon it would still be -1 and fail here.
    QCOMPARE(firstIconX, 76);
    QCOMPARE(texts, (QStringList{"内容转为图片", "避免排版错乱", "避免字体丢失", "避免内容被修改"}));
}

void TestHomePage::scalesItsStyleSheets_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QStringList>("fragments");

    // Thin borders and the preview's corners keep their written size at every scale.
    for (double scale : {1.0, 1.5}) {
        const bool big = scale > 1;
        const char *suffix = big ? " at 150 %" : " at 100 %";
        // The fragments are the same at both scales: a scaled radius would read 9.6px instead of
        // 6.4px.
        QTest::newRow(QByteArray("preview").append(suffix))
            << scale << "pPrevierWidget" << QStringList{"border: 1px solid", "border-radius: 6.4px;"};
        // Here lengths do follow the scale and keep their fraction: 7 * 1.5 = 10.5 and 1 * 1.5 =
        // 1.5.
        QTest::newRow(QByteArray("directory field").append(suffix))
            << scale << "dirEdit"
            << (big ? QStringList{"padding-left: 10.5px", "border:1.5px", "border-radius:6px"}
                    : QStringList{"padding-left: 7px", "border:1px", "border-radius:4px"});
        // Fragments are matched character by character, so spaces and absent units count. The
        // padding 6, 4, 5, 3 becomes 9, 6, 7.5, 4.5.
        QTest::newRow(QByteArray("directory picker").append(suffix))
            << scale << "selectDirButton"
            << (big ? QStringList{"border-top: 1.5 solid", "border-top-right-radius: 6px", "padding: 9px 6px 7.5px 4.5px",
                                  "image:url(:/vantile/icons/select.svg)"}
                    : QStringList{"border-top: 1 solid", "border-top-right-radius: 4px", "padding: 6px 4px 5px 3px"});
        QTest::newRow(QByteArray("start button").append(suffix))
            << scale << "startButton"
            << (big ? QStringList{"border-radius: 6px"} : QStringList{"border-radius: 4px"});
        // The size goes from 12 to 18. The two fragments added after it apply at both scales, and
        // the tabs in the first are part of the text to be found.
        QTest::newRow(QByteArray("cloud option").append(suffix))
            << scale << "cloudRadio"
            << (big ? QStringList{"icon-size: 18; width: 18; height: 18;"}
                    : QStringList{"icon-size: 12; width: 12; height: 12;"})
                   + QStringList{"\t\t\t\t\tQCheckBox::indicator:checked:pressed {image: "
                                 "url(:/vantile/icons/cloudon-click.svg)} \t\t\t\t\t",
                                 "indicator:unchecked:disabled {image: url(:/vantile/icons/cloudoff_normal.svg)}"};
    }
}

void TestHomePage::scalesItsStyleSheets()
{
    QFETCH(double, scale);
    QFETCH(QString, objectName);
    QFETCH(QStringList, fragments);
    const KScaleFactorGuard scaleFactor(scale);
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QWidget *widget = dialog->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // styleSheet() returns what was set on this very widget, not what it inherits from its
    // parents. The first fragment not found ends the test and prints the whole sheet.
    for (const QString &fragment : fragments)
        QVERIFY2(widget->styleSheet().contains(fragment), qPrintable(widget->styleSheet()));
}

namespace {

// Finds the dialog where no pointer to it is at hand, as in the render callbacks. It may return a
// hidden dialog, so callers that care check isVisible() themselves, and it returns null when there
// is none.
KVantileDlg *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<KVantileDlg *>(widget))
            return dialog;
    }
    return nullptr;
}

} // namespace

void TestHomePage::opensBeforeTheSlidesAreDrawn()
{
    KFakeDeck deck;
    // Gets one entry per drawn slide, so its length counts the draws and its values tell whether
    // the dialog was visible at each.
    QVector<bool> shownWhenDrawn;
    // The host may still be converting the deck: each slide is drawn only when asked for.
    deck.onRender = [&shownWhenDrawn](int) {
        KVantileDlg *dialog = shownDialog();
        shownWhenDrawn << (dialog && dialog->isVisible());
    };
    deck.open();
    // Has to exist before the launch, or the events sent while the dialog opens would be missed.
    const KEventRecorder recorder;

    launchExportDialog({{QStringLiteral("source"), QStringLiteral("orp_fileMenu")}});
    QPointer<KVantileDlg> dialog = shownDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Nothing has run the event loop since the launch returned, so an entry here would mean that a
    // slide was drawn while the dialog was being opened.
    QVERIFY(shownWhenDrawn.isEmpty());
    QCOMPARE(recorder.names(), (QStringList{"pictureppt_show", "pictureppt_start"}));
    auto *first = dialog->findChild<QLabel *>("slideThumbnail1");
    auto *second = dialog->findChild<QLabel *>("slideThumbnail2");
    QVERIFY(first->pixmap(Qt::ReturnByValue).isNull());

    // QTRY_COMPARE keeps the event loop running until the colour matches or time runs out, which
    // lets the postponed drawing happen. Waiting for the second slide means that the first must be
    // there too.
    QTRY_COMPARE(shownColour(second).rgb(), KNumberedSlideRenderer::colourOf(2).rgb());
    QCOMPARE(shownColour(first).rgb(), KNumberedSlideRenderer::colourOf(1).rgb());
    QCOMPARE(shownWhenDrawn, (QVector<bool>{true, true}));
    // The list is unchanged, so drawing the thumbnails recorded no further event.
    QCOMPARE(recorder.names(), (QStringList{"pictureppt_show", "pictureppt_start"}));
}

void TestHomePage::closedWhileTheHostDrawsTheFirstSlide()
{
    KFakeDeck deck;
    int drawn = 0;
    // The host handles events while it waits for a slide, so the dialog can go meanwhile.
    deck.onRender = [&drawn](int) {
        ++drawn;
        if (KVantileDlg *dialog = shownDialog())
            dialog->close();
        // Carries out the pending deletions now instead of on return to the event loop. The dialog
        // can thus be destroyed while the call that asked for the slide is still running, which is
        // the case under test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    deck.open();
    // Created without a parent or another owner, so the wait below succeeds only if closing the
    // dialog also deletes it.
    auto *dialog = new KVantileDlg;
    QPointer<KVantileDlg> watched = dialog;
    dialog->show();
    QTRY_VERIFY(!watched);
    // Leaves time for a request for the second slide that might still be queued. The count of 1
    // below then shows that drawing stopped with the dialog.
    QTest::qWait(50);
    QCOMPARE(drawn, 1);
}

VANTILE_HOST_TEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
