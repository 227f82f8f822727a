// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <klinkplacement.h>

#include <kpdfpagecontent.h>

#include <QtTest>

Q_DECLARE_METATYPE(QVector<KPptxLink>)
Q_DECLARE_METATYPE(QVector<KPdfLinkArea>)

namespace {

constexpr qint64 EmuPerPoint = 12700;

// A link of the deck over a box given in points.
KPptxLink deckLink(double x, double y, double width, double height, const QString &address, bool inText = true)
{
    KPptxLink link;
    link.nX = qRound64(x * EmuPerPoint);
    link.nY = qRound64(y * EmuPerPoint);
    link.nWidth = qRound64(width * EmuPerPoint);
    link.nHeight = qRound64(height * EmuPerPoint);
    link.strAddress = address;
    link.bInText = inText;
    return link;
}

KPptxLink jump(double x, double y, double width, double height, int slide)
{
    KPptxLink link = deckLink(x, y, width, height, QString());
    link.action = KPptxLink::JumpToSlide;
    link.nSlide = slide;
    return link;
}

KPdfLinkArea drawn(double x, double y, double width, double height, const QString &address, const QString &words)
{
    KPdfLinkArea area;
    area.rect = QRectF(x, y, width, height);
    area.target = KPdfLinkArea::Address;
    area.strAddress = address;
    area.strWords = words;
    return area;
}

KPdfLinkArea drawnJump(double x, double y, double width, double height, int page)
{
    KPdfLinkArea area = drawn(x, y, width, height, QString(), QString());
    area.target = KPdfLinkArea::Page;
    area.nPage = page;
    return area;
}

// How the converter names a target it was not given.
QString removed(const QString &target)
{
    return QStringLiteral("file:///tmp/vantile-slides-1/vantile-removed-link/") + QString::fromLatin1(target.toUtf8().toHex());
}

QString describe(const KPptxLink &link)
{
    const auto points = [](qint64 emu) { return QString::number(double(emu) / EmuPerPoint); };
    const QString target = link.action == KPptxLink::JumpToSlide ? QStringLiteral("slide %1").arg(link.nSlide) : link.strAddress;
    return QStringLiteral("%1,%2 %3x%4 %5 [%6]")
        .arg(points(link.nX), points(link.nY), points(link.nWidth), points(link.nHeight), target, link.strWords);
}

const QString First = QStringLiteral("http://example.com/first");
const QString Second = QStringLiteral("http://example.com/second");

} // namespace

class TestLinkPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesLinksWhereTheyAreDrawn_data();
    void placesLinksWhereTheyAreDrawn();
};

void TestLinkPlacement::placesLinksWhereTheyAreDrawn_data()
{
    QTest::addColumn<QVector<KPptxLink>>("links");
    QTest::addColumn<QVector<KPdfLinkArea>>("areas");
    QTest::addColumn<QStringList>("placed");

    const KPptxLink box = deckLink(30, 80, 600, 100, First);
    QTest::newRow("two links in one paragraph")
        << QVector<KPptxLink>{box, deckLink(30, 80, 600, 100, Second)}
        << QVector<KPdfLinkArea>{drawn(131, 95, 103, 19, First, "first guide"), drawn(323, 95, 135, 19, Second, "second guide")}
        << QStringList{"131,95 103x19 " + First + " [first guide]", "323,95 135x19 " + Second + " [second guide]"};
    QTest::newRow("words over two lines, a line split where their format changes")
        << QVector<KPptxLink>{box}
        << QVector<KPdfLinkArea>{drawn(35, 100, 212, 19, First, "the documentation"), drawn(35, 122, 20, 19, First, "pa"),
                                 drawn(55.5, 122, 30, 19, First, "ges")}
        << QStringList{"35,100 212x19 " + First + " [the documentation pa ges]",
                       "35,122 50.5x19 " + First + " [the documentation pa ges]"};
    QTest::newRow("the converter's copy names its targets in digits")
        << QVector<KPptxLink>{box, deckLink(30, 80, 600, 100, Second)}
        << QVector<KPdfLinkArea>{drawn(40, 90, 10, 10, removed(Second), "b"), drawn(60, 90, 10, 10, removed(First), "a")}
        << QStringList{"60,90 10x10 " + First + " [a]", "40,90 10x10 " + Second + " [b]"};
    QTest::newRow("a target too long to be named goes by its place")
        << QVector<KPptxLink>{box}
        << QVector<KPdfLinkArea>{drawn(40, 90, 10, 10, "file:///tmp/vantile-slides-1/vantile-removed-link", "a")}
        << QStringList{"40,90 10x10 " + First + " [a]"};
    QTest::newRow("one address in two shapes, each over its own words")
        << QVector<KPptxLink>{deckLink(0, 0, 100, 50, First), deckLink(0, 300, 100, 50, First)}
        << QVector<KPdfLinkArea>{drawn(10, 310, 50, 20, First, "lower"), drawn(10, 10, 50, 20, First, "upper")}
        << QStringList{"10,10 50x20 " + First + " [upper]", "10,310 50x20 " + First + " [lower]"};
    QTest::newRow("a link on a shape keeps the shape's bounds")
        << QVector<KPptxLink>{deckLink(400, 240, 150, 150, First, false)}
        << QVector<KPdfLinkArea>{drawn(479, 248, 144, 72, First, "Turn")}
        << QStringList{"400,240 150x150 " + First + " []"};
    QTest::newRow("words not drawn keep their shape's bounds")
        << QVector<KPptxLink>{box} << QVector<KPdfLinkArea>{}
        << QStringList{"30,80 600x100 " + First + " []"};
    QTest::newRow("words off the slide have no place")
        << QVector<KPptxLink>{deckLink(756, 144, 216, 36, First), deckLink(100, 541, 50, 20, Second, false)}
        << QVector<KPdfLinkArea>{} << QStringList{};
    QTest::newRow("words whose shape has no size are placed wherever drawn")
        << QVector<KPptxLink>{deckLink(0, 0, 0, 0, First), deckLink(0, 0, 0, 0, Second)}
        << QVector<KPdfLinkArea>{drawn(266, 2, 79, 10, First, "tika")}
        << QStringList{"266,2 79x10 " + First + " [tika]"};
    QTest::newRow("a layout's link and another address are left out")
        << QVector<KPptxLink>{box}
        << QVector<KPdfLinkArea>{drawn(484, 492, 80, 19, QStringLiteral("http://ohio.gov/"), "Ohio"),
                                 drawn(40, 90, 10, 10, removed(Second), "b")}
        << QStringList{"30,80 600x100 " + First + " []"};
    QTest::newRow("slide jumps by the page they go to")
        << QVector<KPptxLink>{jump(30, 80, 600, 100, 3), jump(30, 80, 600, 100, 4)}
        << QVector<KPdfLinkArea>{drawnJump(50, 90, 40, 18, 4), drawnJump(150, 90, 40, 18, 3)}
        << QStringList{"150,90 40x18 slide 3 []", "50,90 40x18 slide 4 []"};
}

void TestLinkPlacement::placesLinksWhereTheyAreDrawn()
{
    QFETCH(QVector<KPptxLink>, links);
    QFETCH(QVector<KPdfLinkArea>, areas);
    QFETCH(QStringList, placed);
    KPdfPageContent page;
    page.size = QSizeF(720, 540);
    page.links = areas;
    QStringList found;
    for (const KPptxLink &link : KLinkPlacement::place(links, page))
        found.append(describe(link));
    QCOMPARE(found, placed);
}

QTEST_GUILESS_MAIN(TestLinkPlacement)
#include "tst_linkplacement.moc"
