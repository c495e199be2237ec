/*
 * Carries block colours from sRGB bytes to linear light, from there to Lab, and measures the
 * distance between two Lab values. The first step reads a table filled once from a Little CMS
 * curve; the second runs through a transform that each LabConverter owns. Where the library gives
 * no curve or transform, fixed fallbacks stand in and no error is reported.
 */
#include "model/ColourScience.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tess::colour {

namespace {

// The sRGB curve as the library defines its own sRGB profile (IEC 61966-2-1).
cmsToneCurve *SrgbCurve()
{
    // The order is exponent, scale, offset, linear slope, threshold. Byte 10 is 0.0392, below
    // 0.04045, so it is divided by 12.92 and gives about 0.0030.
    const cmsFloat64Number params[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, params);
}

const std::array<float, 256> &DecodeTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        cmsToneCurve *curve = SrgbCurve();
        for (int v = 0; v < 256; ++v)
            t[size_t(v)] = curve ? cmsEvalToneCurveFloat(curve, cmsFloat32Number(v / 255.0)) : float(v / 255.0);
        if (curve)
            cmsFreeToneCurve(curve);
        // The ends are pinned so that black and white are exact whatever rounding the curve
        // brings.
        t[0] = 0.0f;
        t[255] = 1.0f;
        return t;
    }();
    return table;
}

} // namespace

float DecodeSrgb(quint8 value) { return DecodeTable()[value]; }

const float *SrgbDecodeTable() { return DecodeTable().data(); }

Linear LinearOf(Colour c)
{
    // Red is the low byte: 0x00FF0000 gives r 0, g 0, b 1.
    return {DecodeSrgb(quint8(c & 0xFF)), DecodeSrgb(quint8((c >> 8) & 0xFF)), DecodeSrgb(quint8((c >> 16) & 0xFF))};
}

double DeltaE2000(const Lab &x, const Lab &y)
{
    const cmsCIELab a{x.L, x.a, x.b};
    const cmsCIELab b{y.L, y.a, y.b};
    return cmsCIE2000DeltaE(&a, &b, 1.0, 1.0, 1.0);
}

// A handle stays null when its step failed; convert and the destructor test for that.
struct LabConverter::Handles {
    cmsHPROFILE linear = nullptr;
    cmsHPROFILE lab = nullptr;
    cmsHTRANSFORM transform = nullptr;
};

LabConverter::LabConverter() : h_(std::make_unique<Handles>())
{
    // sRGB's white point and primaries (the library's own sRGB profile uses these) with a
    // straight tone curve: the profile of linear-light sRGB.
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.6400, 0.3300, 1.0}, {0.3000, 0.6000, 1.0}, {0.1500, 0.0600, 1.0}};
    cmsToneCurve *straight = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve *curves[3] = {straight, straight, straight};
    h_->linear = cmsCreateRGBProfile(&d65, &primaries, curves);
    // The profile keeps its own copy of the curve, so the shared one is freed once, not per
    // channel.
    cmsFreeToneCurve(straight);
    h_->lab = cmsCreateLab4Profile(nullptr);
    if (h_->linear && h_->lab)
        h_->transform = cmsCreateTransform(h_->linear, TYPE_RGB_FLT, h_->lab, TYPE_Lab_DBL,
                                           INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
}

LabConverter::~LabConverter()
{
    if (h_->transform)
        cmsDeleteTransform(h_->transform);
    if (h_->lab)
        cmsCloseProfile(h_->lab);
    if (h_->linear)
        cmsCloseProfile(h_->linear);
}

void LabConverter::convert(const Linear *in, Lab *out, size_t count) const
{
    static_assert(sizeof(Linear) == 3 * sizeof(float), "Linear is three packed floats");
    static_assert(sizeof(Lab) == sizeof(cmsCIELab), "Lab is the library's record");
    // Without a transform every result is white, so all colours then compare as equal.
    if (!h_->transform) {
        std::fill(out, out + count, Lab{100, 0, 0});
        return;
    }
    constexpr size_t kChunk = 1024;
    // The input is const, so clamping needs a buffer; one chunk's worth is reused. A count of 2500
    // runs as 1024, 1024 and 452.
    std::vector<Linear> clamped(std::min(count, kChunk));
    for (size_t done = 0; done < count; done += kChunk) {
        const size_t n = std::min(kChunk, count - done);
        for (size_t i = 0; i < n; ++i) {
            const Linear &p = in[done + i];
            clamped[i] = {std::clamp(p.r, 0.0f, 1.0f), std::clamp(p.g, 0.0f, 1.0f), std::clamp(p.b, 0.0f, 1.0f)};
        }
        cmsDoTransform(h_->transform, clamped.data(), out + done, cmsUInt32Number(n));
    }
}

} // namespace tess::colour
