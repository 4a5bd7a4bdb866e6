// The maker's product web page, opened by the About window's link and the Help menu.
#pragma once

namespace ProductPage {
inline constexpr const char* kAddress = "https://example.com/rovovez";
}  // namespace ProductPage
