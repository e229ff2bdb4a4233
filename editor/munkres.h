// The Hungarian method (Munkres' algorithm) for the assignment problem, run as its six numbered
// steps on a rectangular matrix of costs. The menu accelerators use it to give every text of
// a menu its own letter at the least cost.
//
// Cells are plain doubles; a cell that must not be chosen holds DBL_MAX. Ordinary IEEE
// arithmetic applies to it (DBL_MAX absorbs small additions, DBL_MAX + DBL_MAX is infinite,
// DBL_MAX - DBL_MAX is 0), so with such cells the steps do not always reach the cheapest
// assignment; the callers check the chosen cells.
#pragma once

#include <utility>
#include <vector>

class Munkres
{
public:
    // The (row, column) pairs of the assignment whose row and column both lie inside the given
    // matrix, in increasing row order. Rows may differ in length; the matrix is made square
    // with cells of DBL_MIN, which count as zero.
    std::vector<std::pair<int, int>> solve(const std::vector<std::vector<double>> &costs);

private:
    enum Mark { None = 0, Starred = 1, Primed = 2 };

    void step1();
    void step2();
    bool step3();
    // Returns 5 or 6: the step to go to.
    int step4();
    void step5();
    void step6();

    bool findUncoveredZero(int &row, int &column) const;
    int starInRow(int row) const;
    int starInColumn(int column) const;
    int primeInRow(int row) const;
    void clearCovers();

    std::vector<std::vector<double>> matrix;
    std::vector<bool> rowCovered;
    std::vector<bool> colCovered;
    int pathRow0 = 0;
    int pathCol0 = 0;
    std::vector<std::pair<int, int>> path;
    std::vector<std::vector<int>> mask;
    int n = 0;
};
