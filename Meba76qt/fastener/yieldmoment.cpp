#include "Meba76qt/fastener/yieldmoment.h"

#include "nad/nadset.h"

#include <cmath>
#include <cstddef>

namespace {

struct Row {
    double threshold;
    double value;
};

// The value of the first row whose threshold d reaches, else below.
template <std::size_t N>
double byDiameter(double d, const Row (&rows)[N], double below = 0)
{
    for (const Row &r : rows)
        if (d >= r.threshold)
            return r.value;
    return below;
}

bool isVariableThreadTopix(int type)
{
    return type == 49 || type == 51 || type == 53 || type == 56 || type < 47 || type > 60;
}

} // namespace

double roundNailYieldMoment(double d, double fu)
{
    return 0.3 * fu * std::pow(d, 2.6);
}

double woodScrewYieldMoment(double d, double fu)
{
    return 0.15 * fu * std::pow(d, 2.6);
}

double cubicYieldMoment(double d)
{
    return 150 * d * d * d;
}

double connectorScrewYieldMoment(double d, int variant)
{
    if (variant == 2)
        return 4270;
    return d < 4.1 ? 3500 : 5000;
}

double spaxYieldMoment(double d)
{
    if (activeEc5Nad)
        return 90 * std::pow(d, 2.6);
    static const Row rows[] = {{12, 48000}, {10, 30000}, {8, 20000}, {7, 11800},
                               {6, 7900},   {5, 4900},   {4.5, 3700}, {4, 2800},
                               {3.5, 1900}, {3, 1300},   {2.5, 800}};
    return byDiameter(d, rows);
}

double spaxStainlessYieldMoment(double d)
{
    return activeEc5Nad ? 60 * std::pow(d, 2.6) : 0;
}

double topixCarbonYieldMoment(double d)
{
    static const Row rows[] = {{11.99, 60000}, {9.99, 36000}, {7.99, 20000}, {5.99, 9500},
                               {4.99, 5900},   {4.49, 4500},  {3.99, 2800},  {3.49, 2300}};
    return byDiameter(d, rows);
}

double topixYieldMoment(int type, double d)
{
    static const Row full[] = {{9.99, 30000}, {7.99, 17000}, {6.99, 10000},
                               {5.99, 7100},  {4.99, 4400},  {4.49, 3400},
                               {3.99, 2800},  {3.49, 1900}};
    static const Row variable[] = {{5.99, 7900}, {4.99, 4900}, {4.49, 3700},
                                   {3.99, 2800}, {3.49, 1900}};
    return isVariableThreadTopix(type) ? byDiameter(d, variable) : byDiameter(d, full);
}

double assyYieldMoment(double d)
{
    static const Row rows[] = {{13.9, 86000}, {11.9, 58000}, {9.9, 36000}, {7.9, 23000},
                               {5.9, 10000},  {4.9, 5900},   {4.4, 3700},  {3.9, 3300},
                               {3.4, 1700},   {2.9, 1600}};
    return byDiameter(d, rows);
}

double assyStainlessYieldMoment(double d)
{
    static const Row rows[] = {{9.9, 20000}, {7.9, 11000}, {6.4, 6800}, {5.9, 5500},
                               {5.4, 4400},  {4.9, 2800},  {4.4, 2300}, {3.9, 1900},
                               {3.4, 1400},  {2.9, 900}};
    return byDiameter(d, rows);
}

double spaxTensileCapacity(double d)
{
    static const Row annex[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 13000},
                                {5.99, 11000},  {5.49, 9900},  {4.99, 7900},  {4.49, 6400},
                                {3.99, 5000},   {3.49, 3800},  {2.99, 2800},  {2.49, 2000}};
    static const Row din[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 7500},
                              {5.99, 5500},   {4.99, 3800},  {4.49, 3100},  {3.99, 2400},
                              {3.49, 1900},   {2.99, 1400},  {2.49, 1000}};
    return activeEc5Nad ? byDiameter(d, annex) : byDiameter(d, din);
}

double spaxStainlessTensileCapacity(double d)
{
    static const Row rows[] = {{11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000},
                               {5.99, 7100},   {5.49, 6200},  {4.99, 4900},  {4.49, 4200},
                               {3.99, 3800},   {3.49, 2900},  {2.99, 2100}};
    return byDiameter(d, rows);
}

double topixTensileCapacity(int type, double d)
{
    static const Row full[] = {{11.99, 45000}, {9.99, 30000}, {7.99, 20000}, {5.99, 11300},
                               {4.99, 7900},   {4.49, 6400},  {3.99, 4700},  {3.49, 3800}};
    static const Row variable[] = {{5.99, 11300}, {4.99, 7900}, {4.49, 5600},
                                   {3.99, 4400},  {3.49, 3400}};
    return isVariableThreadTopix(type) ? byDiameter(d, variable) : byDiameter(d, full);
}

double topixStainlessTensileCapacity(int type, double d)
{
    static const Row full[] = {{9.99, 22000}, {7.99, 15000}, {6.99, 12000}, {5.99, 7500},
                               {4.99, 5900},  {4.49, 4800},  {3.99, 3800},  {3.49, 2900}};
    static const Row variable[] = {{5.99, 10301}, {4.99, 7400}, {4.49, 5300},
                                   {3.99, 4400},  {3.49, 3400}};
    return isVariableThreadTopix(type) ? byDiameter(d, variable) : byDiameter(d, full);
}

double assyTensileCapacity(double d, int higherValues)
{
    const bool hi = higherValues != 0;
    const Row rows[] = {{13.9, 62000}, {11.9, hi ? 45000.0 : 41000.0},
                        {9.9, hi ? 33000.0 : 26000.0}, {7.9, hi ? 22000.0 : 21500.0},
                        {6.9, 15000},  {5.9, 12500},   {4.9, 7900},   {4.4, 5300},
                        {3.9, 5000},   {3.4, 3000}};
    return byDiameter(d, rows, 2800);
}

double assyStainlessTensileCapacity(double d)
{
    static const Row rows[] = {{9.9, 19000}, {7.9, 12000}, {6.4, 8300}, {5.9, 7100},
                               {5.4, 5900},  {4.9, 4200},  {4.4, 3600}, {3.9, 3100},
                               {3.4, 2400}};
    return byDiameter(d, rows, 1800);
}

double threadedRodEffectiveDiameter(double d)
{
    if (d >= 33)
        return 0.85 * d;
    static const Row rows[] = {{30, 27.9}, {24, 22.2}, {20, 18.5}, {16, 14.8}, {12, 10.9},
                               {10, 9.08}, {8, 7.23},  {6, 5.39}};
    return byDiameter(d, rows, 0.85 * d);
}
