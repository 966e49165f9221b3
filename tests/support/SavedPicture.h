// What a saved .bmp must hold: the view's own picture, pixel for pixel, and
// not a blank one.
#pragma once

#include <string>

class CDibImage;

namespace quelmar_test {

void ExpectSavedPicture(const std::string& path, const CDibImage& dib);

}  // namespace quelmar_test
