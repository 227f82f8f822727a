// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpptxtransitioneffects.h"

#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

#include <cstdlib>

namespace {

// One attribute of an effect and the values it may take, the format's default first.
struct KEffectOption
{
    // The attribute's name as it stands in the XML.
    QString strName;
    // Order matters: a value's index here is its digit in the effect's code.
    QStringList values;
};

// Treats the variants of an effect as a number in mixed bases: each option is a digit, its value
// list sets the base, and the first option weighs most.
struct KEffect
{
    QString strElement;
    QVector<KEffectOption> options;

    // Multiplies the value counts: split has 2 orientations times 2 directions, so 4, while circle
    // has no options and keeps the starting 1, which still gives it a code of its own.
    int variants() const
    {
        int count = 1;
        for (const KEffectOption &option : options)
            count *= option.values.size();
        return count;
    }
};

// The table is built once, on the first call. Adding or reordering values inside an entry shifts
// codes just as inserting an effect would.
const QVector<KEffect> &effects()
{
    const QString dir = QStringLiteral("dir");
    const QStringList orientations{QStringLiteral("horz"), QStringLiteral("vert")};
    const QStringList sides{QStringLiteral("l"), QStringLiteral("u"), QStringLiteral("r"), QStringLiteral("d")};
    const QStringList corners{QStringLiteral("lu"), QStringLiteral("ru"), QStringLiteral("ld"), QStringLiteral("rd")};
    const QStringList inOut{QStringLiteral("out"), QStringLiteral("in")};
    const KEffectOption black{QStringLiteral("thruBlk"), {QStringLiteral("0"), QStringLiteral("1")}};
    // Codes follow this order, so new effects go at the end.
    static const QVector<KEffect> table{
        {QStringLiteral("fade"), {black}},
        {QStringLiteral("cut"), {black}},
        {QStringLiteral("push"), {{dir, sides}}},
        {QStringLiteral("wipe"), {{dir, sides}}},
        {QStringLiteral("cover"), {{dir, sides + corners}}},
        {QStringLiteral("pull"), {{dir, sides + corners}}},
        {QStringLiteral("split"), {{QStringLiteral("orient"), orientations}, {dir, inOut}}},
        {QStringLiteral("blinds"), {{dir, orientations}}},
        {QStringLiteral("checker"), {{dir, orientations}}},
        {QStringLiteral("comb"), {{dir, orientations}}},
        {QStringLiteral("randomBar"), {{dir, orientations}}},
        {QStringLiteral("strips"), {{dir, corners}}},
        {QStringLiteral("zoom"), {{dir, inOut}}},
        {QStringLiteral("wheel"), {{QStringLiteral("spokes"),
                                    {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("8")}}}},
        {QStringLiteral("circle"), {}},
        {QStringLiteral("diamond"), {}},
        {QStringLiteral("plus"), {}},
        {QStringLiteral("wedge"), {}},
        {QStringLiteral("dissolve"), {}},
        {QStringLiteral("newsflash"), {}},
        {QStringLiteral("random"), {}},
    };
    return table;
}

// Sums the variants of the whole table, which gives 58. Codes run from 1 to this without gaps, and
// 0 means no effect.
int lastCode()
{
    int count = 0;
    for (const KEffect &effect : effects())
        count += effect.variants();
    return count;
}

// Booleans may be written as words too.
QString optionValue(const KEffectOption &option, const QXmlStreamAttributes &attributes)
{
    // A missing attribute reads as an empty string, which is in no list, so it gets the default
    // just as an unknown value does. The result is therefore always in the list, and indexOf() in
    // code() cannot return -1.
    QString value = attributes.value(option.strName).toString();
    if (value == QLatin1String("true"))
        value = QStringLiteral("1");
    else if (value == QLatin1String("false"))
        value = QStringLiteral("0");
    return option.values.contains(value) ? value : option.values.first();
}

struct KSpeed
{
    const char *name;
    int nDurationMs;
};

// The first entry is also the answer for an unknown speed name and the starting point of the
// nearest-speed search.
const KSpeed Speeds[] = {{"fast", 500}, {"med", 750}, {"slow", 1000}};

} // namespace

bool KPptxTransitionEffects::isEffect(int code)
{
    return code >= 1 && code <= lastCode();
}

int KPptxTransitionEffects::code(const QString &element, const QXmlStreamAttributes &attributes)
{
    // Code of the current effect's first variant. For cover it has grown to 13, so dir="ru", at
    // index 5 of its values, gives 18.
    int first = 1;
    for (const KEffect &effect : effects()) {
        if (effect.strElement != element) {
            first += effect.variants();
            continue;
        }
        // Builds the number digit by digit: split with orient="vert" and dir="in" gives (0 * 2 +
        // 1) * 2 + 1 = 3, hence code 29 + 3 = 32.
        int variant = 0;
        for (const KEffectOption &option : effect.options)
            variant = variant * option.values.size() + option.values.indexOf(optionValue(option, attributes));
        return first + variant;
    }
    return 0;
}

QString KPptxTransitionEffects::element(int code, QVector<QPair<QString, QString>> *attributes)
{
    // Below the first code the variant arithmetic would index before a value list.
    if (!isEffect(code))
        return QString();
    // Zero-based position in the whole table; the loop takes off each effect it passes until the
    // rest is a variant of the current one. Code 32 starts at 31 and reaches split with 3.
    int variant = code - 1;
    for (const KEffect &effect : effects()) {
        if (variant >= effect.variants()) {
            variant -= effect.variants();
            continue;
        }
        QStringList values;
        // Undoes code() from the last digit to the first, hence the prepend: 3 % 2 picks "in",
        // then 3 / 2 = 1 picks "vert".
        for (int i = effect.options.size() - 1; i >= 0; --i) {
            const QStringList &allowed = effect.options[i].values;
            values.prepend(allowed[variant % allowed.size()]);
            variant /= allowed.size();
        }
        // Defaults are left out, as most writers do.
        for (int i = 0; i < effect.options.size(); ++i) {
            if (values[i] != effect.options[i].values.first())
                attributes->append({effect.options[i].strName, values[i]});
        }
        return effect.strElement;
    }
    return QString();
}

int KPptxTransitionEffects::speedDurationMs(const QString &speed)
{
    for (const KSpeed &known : Speeds) {
        if (speed == QLatin1String(known.name))
            return known.nDurationMs;
    }
    return Speeds[0].nDurationMs;
}

// The strict comparison leaves a tie with the earlier, faster entry: 625 ms is 125 from both fast
// and med, and stays fast.
QString KPptxTransitionEffects::nearestSpeed(int durationMs)
{
    const KSpeed *nearest = &Speeds[0];
    for (const KSpeed &known : Speeds) {
        if (std::abs(known.nDurationMs - durationMs) < std::abs(nearest->nDurationMs - durationMs))
            nearest = &known;
    }
    return QLatin1String(nearest->name);
}
