// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressshapes.h"

namespace KImpressShapes {

// Goes through the shapes in index order and descends into a group where it stands, so nested
// groups are opened at any depth and an empty one adds no call. shapes must not be null.
void forEachLeaf(const css::uno::Reference<css::drawing::XShapes> &shapes,
                 const std::function<void(const css::uno::Reference<css::drawing::XShape> &)> &visit)
{
    for (sal_Int32 i = 0; i < shapes->getCount(); ++i) {
        const css::uno::Reference<css::drawing::XShape> shape(shapes->getByIndex(i), css::uno::UNO_QUERY);
        if (!shape.is())
            continue;
        const css::uno::Reference<css::drawing::XShapes> group(shape, css::uno::UNO_QUERY);
        if (group.is())
            forEachLeaf(group, visit);
        else
            visit(shape);
    }
}

} // namespace KImpressShapes
