#pragma once
// What a screen reader hears of the scrolling banner: an image named "Banner" and described by the
// words of its picture, unless the program names or describes it.

void InstallBannerAccessibility();
