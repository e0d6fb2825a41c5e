// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text a user gave, echoed in a message: in Czech quotes, shortened, and
// with what a terminal or a page would act on instead of showing (control
// characters, which can retitle a terminal or forge a line, and direction
// marks, which can turn "052" into "250") shown as visible signs.
namespace Shown {

inline constexpr std::size_t MostCharacters = 40;

std::string quoted(std::string_view text, std::size_t most = MostCharacters);

} // namespace Shown
