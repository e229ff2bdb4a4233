// The caption of the rated regions beside the pictures of the panel's results (see the header).
#include "fe/fesingularcaption.h"

#include "fe/fesingular.h"

#include <cstdio>
#include <utility>
#include <vector>

std::string ratedRegionsCaption(MEBA95_DATA &d)
{
    // The places by element, in list order: the element's text (the place's own text without
    // its coordinates), the count and the first place's whole text.
    struct Group {
        std::string element, first;
        int count = 0;
    };
    std::vector<Group> groups;
    for (const FeSingularPoint &p : singularPoints(d)) {
        if (!singularInCalculationMode(d, p))
            continue;
        const std::string text = singularPointText(d, p);
        const size_t at = text.find(" bei x = ");
        const std::string element = at == std::string::npos ? text : text.substr(0, at);
        Group *group = nullptr;
        for (Group &g : groups)
            if (g.element == element)
                group = &g;
        if (!group) {
            groups.push_back(Group{element, text, 0});
            group = &groups.back();
        }
        ++group->count;
    }
    if (groups.empty())
        return std::string();
    char head[96];
    std::snprintf(head, sizeof head, "Im Abstand bewertet (Kreis r = %.0f mm um die Stelle): ",
                  singularRatingDistance(d));
    std::string caption = head;
    for (size_t k = 0; k < groups.size(); ++k) {
        const Group &g = groups[k];
        caption += k == 0 ? "" : "; ";
        caption += g.count == 1 ? g.first : g.element + " (" + std::to_string(g.count) + " Stellen)";
    }
    return caption;
}
