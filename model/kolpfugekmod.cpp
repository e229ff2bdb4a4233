// The k_mod gap of a joint's splice board; see kolpfugekmod.h.
#include "model/kolpfugekmod.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"

#include <cstdio>

std::string boardKmodGap(int connectionType, int material, int grade, int serviceClass)
{
    const bool board = connectionType == FUGE_STOSSBRETT_OBEN ||
                       connectionType == FUGE_STOSSBRETT_UNTEN ||
                       connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    if (!board || isMetalPlate(material))
        return std::string();
    // The loop stops at the first load-duration class without a usable k_mod; the text does not
    // name that class. The LDC values must be consecutive integers for the loop to reach them all.
    for (int ldc = LDC_STAENDIG; ldc <= LDC_SEHR_KURZ; ++ldc) {
        double k = 0.0;
        // A value counts only with return code 1 and k above 0. Written as !(k > 0.0), the test
        // also rejects NaN.
        if (materialKmod(material, grade, serviceClass, ldc, &k, nullptr) != 1 || !(k > 0.0)) {
            // snprintf cuts a longer text at 159 characters; the return copies it into a
            // std::string before the buffer goes out of scope.
            char text[160];
            std::snprintf(text, sizeof text,
                          "%s hat in Nutzungsklasse %d keinen Modifikationsbeiwert kmod "
                          "(DIN EN 1995-1-1, Tab. 3.1)",
                          materialGradeName(material, grade), serviceClass);
            return text;
        }
    }
    return std::string();
}

std::string jointKmodGap(const KOLP_FUGE *joint)
{
    if (!joint || !joint->bemessen)
        return std::string();
    return boardKmodGap(joint->connectionType, joint->boardMaterial, joint->boardGrade,
                        meba95_data.wall.serviceClass);
}

std::string jointKmodNote(const KOLP_FUGE *joint)
{
    const std::string gap = jointKmodGap(joint);
    return gap.empty() ? gap : std::string(joint->name) + ": nicht nachgewiesen: " + gap;
}
