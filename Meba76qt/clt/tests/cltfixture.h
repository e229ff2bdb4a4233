// Test helpers: an annex switch, a layup builder and an independent reference for the shear
// correction factor.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstring>
#include <vector>

// Runs a block with a national annex active (Eurocode records) or with none (DIN 1052 records);
// restores the pointer afterwards. The record can be adjusted through rec().
class AnnexScope {
public:
    explicit AnnexScope(bool annex) : saved_(activeEc5Nad)
    {
        initEc5Nad(&record_);
        activeEc5Nad = annex ? &record_ : nullptr;
    }
    ~AnnexScope() { activeEc5Nad = saved_; }
    AnnexScope(const AnnexScope &) = delete;
    AnnexScope &operator=(const AnnexScope &) = delete;
    NadEc5Params &rec() { return record_; }

private:
    NadEc5Params record_{};
    NadEc5Params *saved_;
};

struct LayerSpec {
    double d;
    int richtung;
    int material = 0;
    int guete = 5;
};

// A free layup of the given layers (all else zero).
inline KOLP_AUFBAU makeLayup(const std::vector<LayerSpec> &layers)
{
    KOLP_AUFBAU a;
    std::memset(&a, 0, sizeof a);
    std::strcpy(a.name, "Test");
    a.anz_schichten = static_cast<int>(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        a.schicht[i].d = layers[i].d;
        a.schicht[i].richtung = layers[i].richtung;
        a.schicht[i].material = layers[i].material;
        a.schicht[i].guete = layers[i].guete;
        a.schicht[i].faktor = 1.0;
    }
    return a;
}

// Shear correction factor by its definition, kappa = EI^2 / (GA J), J = integral of S(z)^2 /
// G(z) dz, integrated numerically (composite Simpson per layer part) in N and mm. S(z) is the
// first moment about the x centroid of the bending layers beyond z, each with its own E. The
// layup must carry its layer positions and moduli.
inline double referenceShearCorrection(const KOLP_AUFBAU &a, int k)
{
    const int n = a.anz_schichten;
    auto shearG = [&](const KOLP_SCHICHT &s) {
        return (s.richtung == k ? s.G : (a.G_R > 0.01 ? a.G_R : s.G / 10.0)) / 1000.0;
    };
    // |S| at z: the bending layer parts beyond z on the side of z.
    auto S = [&](double z) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const KOLP_SCHICHT &s = a.schicht[i];
            if (s.richtung != k)
                continue;
            const double E = s.E / 1000.0;
            const double top = s.z + s.d / 2, bot = s.z - s.d / 2;
            if (z >= 0) {
                const double lo = std::fmax(z, bot);
                if (top > lo)
                    sum += E * (top * top - lo * lo) / 2;
            } else {
                const double hi = std::fmin(z, top);
                if (hi > bot)
                    sum += E * (bot * bot - hi * hi) / 2;
            }
        }
        return sum;
    };
    double J = 0.0, EI = 0.0, GA = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a.schicht[i];
        const double G = shearG(s);
        if (s.richtung == k)
            EI += s.E / 1000.0 * (s.d * s.d * s.d / 12 + s.d * s.z * s.z);
        GA += G * s.d;
        const double top = s.z + s.d / 2, bot = s.z - s.d / 2;
        // Split the layer at the centroid; Simpson on each part.
        const double parts[2][2] = {{bot, std::fmin(top, 0.0)}, {std::fmax(bot, 0.0), top}};
        for (int p = 0; p < 2; ++p) {
            const double lo = parts[p][0], hi = parts[p][1];
            if (hi <= lo)
                continue;
            const int m = 400;
            const double h = (hi - lo) / m;
            double sum = 0.0;
            for (int j = 0; j <= m; ++j) {
                const double z = lo + j * h;
                const double w = (j == 0 || j == m) ? 1 : (j % 2 ? 4 : 2);
                // Evaluate just inside the part so that a point on the centroid takes its side.
                const double zz = p == 0 ? std::fmin(z, -1e-12) : std::fmax(z, 0.0);
                const double v = S(zz);
                sum += w * v * v / G;
            }
            J += sum * h / 3;
        }
    }
    return EI * EI / (GA * J);
}
