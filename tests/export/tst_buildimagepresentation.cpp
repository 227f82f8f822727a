// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <buildimagepresentation.h>
#include <hostaccessors.h>
#include <ktemporarypicture.h>

#include <kenvironmentguard.h>
#include <kfakedeck.h>
#include <kpicturedeck.h>

#include <kcomobject.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <kinvocationlog.h>
#include <krefusedmembers.h>
#include <knumberedsliderenderer.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

// The colour at the centre of a picture tells which slide it was drawn from.
static int slideNumberOf(const QImage &picture, int slides)
{
    // A null picture gives 0, the number the "pictures" column uses for a blank slide.
    if (picture.isNull())
        return 0;
    // The sample lies an eighth of the way in from the left and the top: in a picture of 1280 by
    // 720 pixels that is pixel (160, 90).
    const QColor centre = picture.pixelColor(picture.width() / 8, picture.height() / 8);
    for (int number = 1; number <= slides; ++number) {
        // The match is exact, with no tolerance, so a picture whose colours shifted on the way
        // through the file is not recognised.
        if (centre.rgb() == KNumberedSlideRenderer::colourOf(number).rgb())
            return number;
    }
    // An unknown colour gives -1 and not 0, so a wrong picture is never taken for a blank slide.
    return -1;
}

class TestBuildImagePresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsOnePictureSlidePerSlide_data();
    void buildsOnePictureSlidePerSlide();
    void drivesTheHostInOrder();
    void carriesHiddenStateAndNotesOver();
    void picturesOfTwoExportsNeverMeet();
    void keepsTheUsersTemporaryFile_data();
    void keepsTheUsersTemporaryFile();
    void neverReplacesAnExistingFile_data();
    void neverReplacesAnExistingFile();
    void failsWithoutActivePresentation();
    void failsWhenPicturesCannotBeWritten();
    void failsWhenTheFileCannotBeSaved();
    void failsWhenTheHostRefusesThePicture();
    void failsWhenTheHostWithholdsAPartOfTheSlide_data();
    void failsWhenTheHostWithholdsAPartOfTheSlide();

private:
    QStringList temporaryPictures();
    // A plain file in the test folder: a folder path through it can never be written.
    QString regularFile();

    // Assigning a new folder in init() destroys the one before it, and QTemporaryDir then deletes
    // that folder with the files in it.
    std::unique_ptr<QTemporaryDir> m_pFolder; // a fresh folder per test
    // Valid only once init() has run, since the pointer is null until then.
    QTemporaryDir &folder() { return *m_pFolder; }
    // Taken in init() before the test opens its deck. cleanup() expects the same number again
    // while the source deck is still open.
    int m_nAliveBefore = 0;
    // A member and not a local of initTestCase(), so that the guard lives through all the tests.
    KEnvironmentGuard m_environment;
};

void TestBuildImagePresentation::initTestCase()
{
    // The host draws at the density the builder asks for, so that the pictures show it.
    m_environment.set("VANTILE_PICTURE_DPI", "screen");
    // The result is not needed. Without this call the first test would create the object between
    // the count in init() and the one in cleanup(), and the two would differ.
    getSlideCount(); // the host's application object lives from its first use on
}

void TestBuildImagePresentation::init()
{
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder().isValid());
    m_nAliveBefore = KComObject::aliveCount();
}

void TestBuildImagePresentation::cleanup()
{
    // Every reference the builder obtained is released, and it left nothing open but the source.
    const int alive = KComObject::aliveCount();
    const int open = KHostApplication::instance().presentations().size();
    KHostApplication::instance().closeAll();
    KInvocationLog::setEnabled(false);
    KInvocationLog::clear();
    KRefusedMembers::clear();
    QCOMPARE(alive, m_nAliveBefore);
    QCOMPARE(open, 1);
    QVERIFY(temporaryPictures().isEmpty());
}

// QDir's name filters ignore case unless told otherwise, so "Temp1.png" would be found as well.
QStringList TestBuildImagePresentation::temporaryPictures()
{
    return QDir(folder().path()).entryList({QStringLiteral("temp*")}, QDir::Files);
}

QString TestBuildImagePresentation::regularFile()
{
    QFile file(folder().filePath(QStringLiteral("blocker")));
    // QVERIFY cannot be used here, because on failure it returns without a value. The file stays
    // behind empty, closed when the QFile object goes out of scope.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestBuildImagePresentation::buildsOnePictureSlidePerSlide_data()
{
    QTest::addColumn<int>("slides");
    QTest::addColumn<QSize>("sizeEmu");
    QTest::addColumn<QList<int>>("nullSlides");
    QTest::addColumn<int>("cancelDuring");
    QTest::addColumn<int>("polls");       // of the cancel callback
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QList<int>>("pictures"); // source slide per output slide, 0 for blank

    // In EMU, 914400 to the inch: 13.33 by 7.5 inches, or 960 by 540 points.
    const QSize wide(12192000, 6858000);
    QTest::newRow("three slides") << 3 << wide << QList<int>() << 0 << 3 << true << QList<int>{1, 2, 3};
    QTest::newRow("4:3 size kept") << 2 << QSize(9144000, 6858000) << QList<int>() << 0 << 2 << true
                                   << QList<int>{1, 2};
    // Single precision, in which the host gives sides in points, cannot tell 1189 mm from
    // one EMU more.
    QTest::newRow("A0 poster size kept") << 1 << QSize(30276000, 42804000) << QList<int>() << 0 << 1 << true
                                         << QList<int>{1};
    // With no slides there is nothing to poll for, yet the build succeeds and writes a
    // presentation without slides.
    QTest::newRow("empty deck") << 0 << QSize(9144000, 5143500) << QList<int>() << 0 << 0 << true
                                << QList<int>();
    // A slide the host cannot draw must not become a blank slide in a file that looks complete.
    QTest::newRow("null image ends the run") << 4 << wide << QList<int>{2} << 0 << 2 << false
                                             << QList<int>();
    // The cancel callback is polled once before each slide and not again after the last. Three
    // polls therefore mean that the run reached slide 3 and ended there.
    QTest::newRow("null last image ends the run") << 3 << wide << QList<int>{3} << 0 << 3 << false
                                                  << QList<int>();
    // The polls before slides 1 and 2 return false, drawing slide 2 sets the flag, and the third
    // poll sees it. That makes 3 polls, and no file is written.
    QTest::newRow("cancel during slide 2 of 5") << 5 << wide << QList<int>() << 2 << 3 << false
                                                << QList<int>();
    // The flag is set while slide 5 is drawn, after the fifth and last poll, so nobody reads it
    // and the complete file is saved.
    QTest::newRow("cancel during the last slide") << 5 << wide << QList<int>() << 5 << 5 << true
                                                  << QList<int>{1, 2, 3, 4, 5};
}

void TestBuildImagePresentation::buildsOnePictureSlidePerSlide()
{
    QFETCH(int, slides);
    QFETCH(QSize, sizeEmu);
    QFETCH(QList<int>, nullSlides);
    QFETCH(int, cancelDuring);
    QFETCH(int, polls);
    QFETCH(bool, saved);
    QFETCH(QList<int>, pictures);

    bool cancelled = false;
    KFakeDeck deck;
    deck.nSlides = slides;
    deck.nWidthEmu = sizeEmu.width();
    deck.nHeightEmu = sizeEmu.height();
    deck.nullSlides = QSet<int>(nullSlides.begin(), nullSlides.end());
    // The flag changes in the middle of drawing a slide, so that only the next poll can notice it.
    // Slides count from 1, so a cancelDuring of 0 never matches.
    deck.onRender = [&](int number) {
        if (number == cancelDuring)
            cancelled = true;
    };
    // The fields are filled in before open(), so that the presentation is opened with the row's
    // values.
    deck.open();

    int progressCalls = 0;
    int cancelPolls = 0;
    QList<QPair<int, int>> slidesShown;
    KBuildFailure failure;
    QString output = folder().filePath(QStringLiteral("Deck_1.pptx"));
    const bool result = buildImagePresentation(
        folder().path(), &output, [&] { ++progressCalls; },
        [&] {
            ++cancelPolls;
            return cancelled;
        },
        [&](int slide, int count) { slidesShown.append({slide, count}); }, &failure);

    QCOMPARE(result, saved);
    // Progress is reported once per build and not once per slide, also for an empty deck and for
    // runs that end early.
    QCOMPARE(progressCalls, 1);
    QCOMPARE(cancelPolls, polls);
    // Each slide is announced before it is drawn, with the deck's count; a poll that
    // cancels announces nothing.
    const bool cancelledByPoll = cancelDuring > 0 && !saved;
    QList<QPair<int, int>> expectedShown;
    // The poll that cancels is taken off. Cancelling during slide 2 of 5 gives 3 polls but only
    // {1, 5} and {2, 5}; a null slide 2 of 4 gives 2 polls and both {1, 4} and {2, 4}, as that
    // slide was announced before drawing it failed.
    for (int slide = 1; slide <= polls - (cancelledByPoll ? 1 : 0); ++slide)
        expectedShown.append({slide, slides});
    QCOMPARE(slidesShown, expectedShown);
    // A row that saves nothing and was not cancelled can only have failed on a null slide, so
    // nullSlides is not empty when its smallest entry is read below.
    const bool slideNotDrawn = !saved && !cancelledByPoll;
    QCOMPARE(failure.cause, slideNotDrawn ? KBuildFailure::SlideNotDrawn : KBuildFailure::None);
    // Slides are drawn in ascending order, so the lowest null slide is the one that ends the run
    // and is reported.
    if (slideNotDrawn)
        QCOMPARE(failure.nSlide, *std::min_element(nullSlides.begin(), nullSlides.end()));
    QCOMPARE(QFile::exists(output), saved);
    // Hidden files are counted too: a saved run leaves the presentation alone in the folder, any
    // other run leaves nothing.
    QCOMPARE(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden).size(), saved ? 1 : 0);
    if (!saved)
        return;
    // The result is read back from the file, so the checks below cover what was really saved and
    // not what the host held in memory.
    KPictureDeck written;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &written, &error), qPrintable(error));
    QCOMPARE(written.slideSizeEmu, sizeEmu);
    QList<int> found;
    for (const QImage &picture : written.pictures)
        found.append(slideNumberOf(picture, slides));
    QCOMPARE(found, pictures);
    // Pictures come at the slide's size in inches times 96 / the rendering scale.
    const auto pixels = [](int emu) { return qRound(emu / 914400.0 * 96.0 / slideRenderingScale()); };
    for (const QImage &picture : written.pictures) {
        if (!picture.isNull())
            QCOMPARE(picture.size(), QSize(pixels(sizeEmu.width()), pixels(sizeEmu.height())));
    }
}

void TestBuildImagePresentation::drivesTheHostInOrder()
{
    KFakeDeck deck;
    deck.nSlides = 2;
    deck.open();
    // Switched on after open(), so that the log starts with the builder's own calls.
    KInvocationLog::setEnabled(true);
    QString output = folder().filePath(QStringLiteral("Deck_2.pptx"));
    QVERIFY(buildImagePresentation(folder().path(), &output, [] {}, [] { return false; }));

    const QStringList calls = KInvocationLog::calls();
    const QString directory = folder().path() + QDir::separator();
    // The stretch begins with the picture of the second and last slide, so it also shows that the
    // size is set only after all slides are filled. 540 and 960 are points.
    const QStringList expectedSize = {
        QStringLiteral("UserPicture(\"%1temp2.PNG\")").arg(directory),
        QStringLiteral("get ActivePresentation"),
        QStringLiteral("get PageSetup"),
        QStringLiteral("get PageSetup"),
        QStringLiteral("get SlideHeight"),
        QStringLiteral("get SlideWidth"),
        QStringLiteral("put SlideHeight(540)"),
        QStringLiteral("put SlideWidth(960)"),
    };
    // If the last call is missing, indexOf() gives -1 and sizeEnd becomes 0. The slice below is
    // then empty and the comparison fails.
    const int sizeEnd = calls.indexOf(expectedSize.last()) + 1;
    QCOMPARE(calls.mid(sizeEnd - expectedSize.size(), expectedSize.size()), expectedSize);
    // What the presentation says of itself comes after the slides and before the save.
    const QStringList state = calls.mid(sizeEnd, calls.size() - sizeEnd - 2);
    // contains() matches whole log entries, so these calls must stand somewhere between the size
    // and the save, in whatever order.
    for (const char *part : {"get SlideShowSettings", "get DocumentProperties", "get SectionProperties"})
        QVERIFY2(state.contains(QLatin1String(part)), part);
    // Close() has to be the very last call, after SaveAs(), or the new presentation would be gone
    // before it is written.
    QCOMPARE(calls.mid(calls.size() - 2),
             (QStringList{QStringLiteral("SaveAs(\"%1\", 1, -2)").arg(output), QStringLiteral("Close()")}));
    QVERIFY(calls.contains(QStringLiteral("Add(false)")));
    // One call per slide, so two for this deck.
    QCOMPARE(calls.filter(QStringLiteral("put FollowMasterBackground(false)")).size(), 2);
    // The pattern is anchored and wants a digit first, so "Add(false)" does not match. Comparing
    // the list also proves that slide 1 is added before slide 2.
    QCOMPARE(calls.filter(QRegularExpression(QStringLiteral("^Add\\(\\d, 12\\)$"))),
             (QStringList{QStringLiteral("Add(1, 12)"), QStringLiteral("Add(2, 12)")}));
}

void TestBuildImagePresentation::carriesHiddenStateAndNotesOver()
{
    KFakeDeck deck;
    deck.nSlides = 4;
    // Slide numbers count from 1 but the lists read back count from 0, so slides 2 and 4 appear at
    // indexes 1 and 3.
    deck.hiddenSlides = {2, 4};
    deck.notes = {{1, QStringLiteral("Script\rsecond paragraph")}, {4, QStringLiteral("答案\vzwei")}};
    deck.open();
    KInvocationLog::setEnabled(true);
    QString output = folder().filePath(QStringLiteral("Deck_4.pptx"));
    QVERIFY(buildImagePresentation(folder().path(), &output, [] {}, [] { return false; }));

    KPictureDeck saved;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &saved, &error), qPrintable(error));
    QCOMPARE(saved.hidden, (QVector<bool>{false, true, false, true}));
    // The paragraph mark \r comes back as \n, while the \v inside the second text is missing from
    // what is read back.
    QCOMPARE(saved.notes, (QStringList{"Script\nsecond paragraph", QString(), QString(), "答案zwei"}));
    // QCOMPARE treats a null and an empty string as equal, so the null check is what tells "no
    // notes" from "empty notes".
    QVERIFY(saved.notes[1].isNull() && saved.notes[2].isNull());
    // Hidden slides 2 and 4 must have pictures as well.
    for (const QImage &picture : saved.pictures)
        QVERIFY(!picture.isNull());
    // Slides without notes cost no call that writes them.
    QCOMPARE(KInvocationLog::calls().filter(QStringLiteral("put Text(")).size(), 2);
}

// Another export into the same folder takes "temp1.PNG" for its own picture and removes it
// again, over and over: each picture of this one is written whole under a name of its own,
// never failing because the name was taken a moment before, never in the other's file.
void TestBuildImagePresentation::picturesOfTwoExportsNeverMeet()
{
    KFakeDeck().open(); // what cleanup() expects to find open
    const QString theirs = folder().filePath(QStringLiteral("temp1.PNG"));
    std::atomic<bool> done{false};
    std::thread otherExport([&] {
        while (!done) {
            QFile picture(theirs);
            if (picture.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                picture.write("their picture");
                picture.close();
                picture.remove();
            }
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        otherExport.join();
    });
    QImage mine(8, 8, QImage::Format_RGB32);
    mine.fill(Qt::green);
    for (int i = 0; i < 5000; ++i) {
        KTemporaryPicture picture;
        QVERIFY2(picture.write(folder().path(), 1, mine), qPrintable(QStringLiteral("picture %1 was not written").arg(i)));
        QCOMPARE(QImage(picture.path()).convertToFormat(QImage::Format_RGB32), mine);
    }
}

void TestBuildImagePresentation::keepsTheUsersTemporaryFile_data()
{
    QTest::addColumn<bool>("dangling"); // the name is a link that leads nowhere
    QTest::newRow("a file of the user's") << false;
    // Written through, it would make a file wherever the link leads.
    QTest::newRow("a link that leads nowhere") << true;
}

void TestBuildImagePresentation::keepsTheUsersTemporaryFile()
{
    QFETCH(bool, dangling);
    const QString name = folder().filePath(QStringLiteral("temp1.PNG"));
    QFile mine(dangling ? folder().filePath(QStringLiteral("elsewhere")) : name);
    if (dangling)
        QVERIFY(QFile::link(mine.fileName(), name));
    else
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("not a picture of ours") > 0);
    mine.close();

    KFakeDeck deck;
    deck.nSlides = 2;
    deck.open();
    QString output = folder().filePath(QStringLiteral("Deck_3.pptx"));
    QVERIFY(buildImagePresentation(folder().path(), &output, [] {}, [] { return false; }));

    if (dangling) {
        QVERIFY(QFileInfo(name).isSymLink());
        QVERIFY(!mine.exists());
        QVERIFY(QFile::remove(name));
    } else {
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("not a picture of ours"));
        mine.close();
        mine.remove();
    }
    KPictureDeck written;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &written, &error), qPrintable(error));
    QCOMPARE(slideNumberOf(written.pictures.value(0), 2), 1);
}

void TestBuildImagePresentation::neverReplacesAnExistingFile_data()
{
    QTest::addColumn<QStringList>("taken"); // files there before the export; "@" marks a dangling link
    QTest::addColumn<QString>("written");

    QTest::newRow("free name") << QStringList() << "Deck_7.pptx";
    QTest::newRow("name taken") << QStringList{"Deck_7.pptx"} << "Deck_7-2.pptx";
    QTest::newRow("name and -2 taken") << QStringList{"Deck_7.pptx", "Deck_7-2.pptx"} << "Deck_7-3.pptx";
    // QFile::exists() follows links and reports false for this one, so a test for existence alone
    // would take the name to be free.
    QTest::newRow("dangling link has the name") << QStringList{"@Deck_7.pptx"} << "Deck_7-2.pptx";
}

void TestBuildImagePresentation::neverReplacesAnExistingFile()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, written);
    for (const QString &name : qAsConst(taken)) {
        if (name.startsWith(QLatin1Char('@'))) {
            // QFile::link() makes a link with the second name that points to the first. "nowhere"
            // is never created, which leaves the link dangling.
            QVERIFY(QFile::link(folder().filePath(QStringLiteral("nowhere")), folder().filePath(name.mid(1))));
            continue;
        }
        QFile file(folder().filePath(name));
        // Each file holds its own name, so the end of the test can tell whether it was
        // overwritten.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) > 0);
    }
    KFakeDeck deck;
    deck.nSlides = 1;
    deck.open();
    QString output = folder().filePath(QStringLiteral("Deck_7.pptx"));
    QVERIFY(buildImagePresentation(folder().path(), &output, [] {}, [] { return false; }));

    // output goes in as the wished path and comes back as the path really used, so callers must
    // read it again after the build.
    QCOMPARE(output, folder().filePath(written));
    KPictureDeck result;
    QString error;
    QVERIFY2(KPictureDeck::read(output, &result, &error), qPrintable(error));
    QCOMPARE(result.pictures.size(), 1);
    for (const QString &name : qAsConst(taken)) {
        if (name.startsWith(QLatin1Char('@'))) {
            QVERIFY(QFileInfo(folder().filePath(name.mid(1))).isSymLink());
            // Had the save gone through the link, the target would exist now.
            QVERIFY(!QFile::exists(folder().filePath(QStringLiteral("nowhere"))));
            continue;
        }
        QFile file(folder().filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), name.toUtf8());
    }
}

void TestBuildImagePresentation::failsWithoutActivePresentation()
{
    // Other tests leave the closing to cleanup(). Here nothing may be open, so that the host has
    // no active presentation to give.
    KHostApplication::instance().closeAll();
    bool progressShown = false;
    QString output = folder().filePath("x.pptx");
    KBuildFailure failure;
    QVERIFY(!buildImagePresentation(folder().path(), &output,
                                    [&] { progressShown = true; }, [] { return false; }, {}, &failure));
    // The builder looks for the presentation before it reports progress, so no progress is shown
    // for a build that cannot start.
    QVERIFY(!progressShown);
    QCOMPARE(failure.cause, KBuildFailure::HostRefused);
    KFakeDeck().open(); // what cleanup() expects to find open
}

void TestBuildImagePresentation::failsWhenPicturesCannotBeWritten()
{
    // Root may write anywhere, so make the folder unusable by running it through a file.
    const QString unusable = regularFile() + QStringLiteral("/sub");

    KFakeDeck deck;
    deck.nSlides = 3;
    deck.open();
    QString output = folder().filePath("Deck_4.pptx");
    KBuildFailure failure;
    // Only the folder for the pictures is unusable and the output path is fine, so the build must
    // stop at the first picture, before any save.
    QVERIFY(!buildImagePresentation(unusable, &output, [] {},
                                    [] { return false; }, {}, &failure));
    QVERIFY(!QFile::exists(folder().filePath("Deck_4.pptx")));
    QCOMPARE(failure.cause, KBuildFailure::PictureNotWritten);
    QCOMPARE(failure.nSlide, 1);
}

void TestBuildImagePresentation::failsWhenTheFileCannotBeSaved()
{
    KFakeDeck deck;
    deck.nSlides = 2;
    deck.open();
    // The reverse case: pictures can be written, but the output path runs through a plain file, so
    // only the save at the end fails. cleanup() then checks that the pictures and the new
    // presentation are gone all the same.
    QString output = regularFile() + "/Deck.pptx";
    KBuildFailure failure;
    QVERIFY(!buildImagePresentation(folder().path(), &output, [] {},
                                    [] { return false; }, {}, &failure));
    // The host's own words, carried out of the failed call.
    QCOMPARE(failure.cause, KBuildFailure::HostRefused);
    QVERIFY2(failure.strHostReason.contains(QStringLiteral("Deck.pptx")), qPrintable(failure.strHostReason));
}

void TestBuildImagePresentation::failsWhenTheHostRefusesThePicture()
{
    KFakeDeck deck;
    deck.nSlides = 2;
    deck.open();
    // The host keeps pictures in a spool folder below the temporary folder; make that impossible.
    QString output = folder().filePath("Deck_5.pptx");
    // Declared outside the block because the result is checked after the guard is gone. It starts
    // as true so that only the build's own answer can pass the test.
    bool built = true;
    {
        KEnvironmentGuard environment;
        // The temporary folder is now a plain file, in which no folder can be made.
        environment.set("TMPDIR", QFile::encodeName(regularFile()));
        // The builder's own pictures go to the test folder, which still works, so the failure
        // comes from the host and not from writing them.
        built = buildImagePresentation(folder().path(), &output, [] {}, [] { return false; });
    }
    QVERIFY(!built);
    QVERIFY(!QFile::exists(folder().filePath("Deck_5.pptx")));
}

void TestBuildImagePresentation::failsWhenTheHostWithholdsAPartOfTheSlide_data()
{
    QTest::addColumn<QString>("refused");       // the member the host refuses, if any
    QTest::addColumn<int>("deletedWhileDrawing"); // source slide deleted while slide 1 is drawn
    QTest::addColumn<int>("slide");              // the slide named in the failure
    QTest::addColumn<QString>("reason");

    const QString words = QStringLiteral("The slide is locked by another window.");
    QTest::newRow("source slide refused") << "Item" << 0 << 1 << words;
    QTest::newRow("background refused") << "Background" << 0 << 1 << words;
    QTest::newRow("fill refused") << "Fill" << 0 << 1 << words;
    // The deck changed under the export: its count was read before.
    QTest::newRow("source slide gone meanwhile") << QString() << 3 << 3 << QString();
}

// A slide without its picture would be a blank slide in a file that looks complete.
void TestBuildImagePresentation::failsWhenTheHostWithholdsAPartOfTheSlide()
{
    QFETCH(QString, refused);
    QFETCH(int, deletedWhileDrawing);
    QFETCH(int, slide);
    QFETCH(QString, reason);

    KFakeDeck deck;
    deck.nSlides = 3;
    std::weak_ptr<KHostDocument> opened;
    deck.onRender = [&](int number) {
        const auto document = opened.lock();
        if (number == 1 && deletedWhileDrawing > 0 && document)
            document->removeSlide(document->slideAt(deletedWhileDrawing - 1).nId);
    };
    opened = deck.open();
    if (!refused.isEmpty())
        KRefusedMembers::refuse(refused, reason);
    QString output = folder().filePath(QStringLiteral("Deck_6.pptx"));
    KBuildFailure failure;
    QVERIFY(!buildImagePresentation(folder().path(), &output, [] {}, [] { return false; }, {}, &failure));

    QCOMPARE(failure.cause, KBuildFailure::SlideNotDrawn);
    QCOMPARE(failure.nSlide, slide);
    QCOMPARE(failure.strHostReason, reason);
    QVERIFY(QDir(folder().path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestBuildImagePresentation)
#include "tst_buildimagepresentation.moc"
