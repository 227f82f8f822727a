// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>

#include <functional>

namespace KImpressShapes {

// Calls visit for every shape of a page that is no group, the members of groups included.
void forEachLeaf(const css::uno::Reference<css::drawing::XShapes> &shapes,
                 const std::function<void(const css::uno::Reference<css::drawing::XShape> &)> &visit);

} // namespace KImpressShapes
