#pragma once
// Colour measured as people see it, by Little CMS: sRGB decoded to linear light, linear
// light to CIELAB (D50, as the library's profile connection space has it), and the
// CIEDE2000 difference. Nothing here is computed by a formula of our own.
#include "model/Block.h"

#include <cstddef>
#include <memory>

namespace tess::colour {

struct Linear {
    float r = 1, g = 1, b = 1; // linear light, 0 to 1
};

struct Lab {
    double L = 0, a = 0, b = 0;
};

// The linear light of an 8-bit sRGB value, from the library's sRGB tone curve.
float DecodeSrgb(quint8 value);
// The same for all 256 values at once, for loops over pixels.
const float *SrgbDecodeTable();

// A block colour (0x00BBGGRR, sRGB) in linear light.
Linear LinearOf(Colour colour);

// CIEDE2000 with kL = kC = kH = 1 (cmsCIE2000DeltaE).
double DeltaE2000(const Lab &x, const Lab &y);

// Linear-light sRGB to CIELAB. Values outside 0 to 1 are clamped first. One transform of
// the library, made once per converter.
class LabConverter {
public:
    LabConverter();
    ~LabConverter();
    LabConverter(const LabConverter &) = delete;
    LabConverter &operator=(const LabConverter &) = delete;

    void convert(const Linear *in, Lab *out, size_t count) const;
    Lab operator()(const Linear &in) const
    {
        Lab out;
        convert(&in, &out, 1);
        return out;
    }

private:
    struct Handles;
    std::unique_ptr<Handles> h_;
};

} // namespace tess::colour
