// The Hungarian method in six steps (see munkres.h).
#include "editor/munkres.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

bool isZero(double value)
{
    return std::fabs(value) <= DBL_EPSILON;
}

} // namespace

std::vector<std::pair<int, int>> Munkres::solve(const std::vector<std::vector<double>> &costs)
{
    const int rows = int(costs.size());
    int columns = 0;
    for (const auto &row : costs)
        columns = std::max(columns, int(row.size()));
    n = std::max(rows, columns);

    // Square matrix; added cells count as zero.
    matrix = costs;
    for (auto &row : matrix)
        row.resize(n, DBL_MIN);
    matrix.resize(n, std::vector<double>(n, DBL_MIN));

    rowCovered.assign(n, false);
    colCovered.assign(n, false);
    mask.assign(n, std::vector<int>(n, None));
    path.clear();
    path.reserve(2 * n);
    pathRow0 = pathCol0 = 0;

    // Every pass through step 6 makes a new uncovered zero, so a solution needs at most n
    // such passes per star added. A cell that has grown infinite cannot become zero again;
    // should only such cells remain uncovered, the run stops with the stars it has.
    const long maxStep6 = long(n + 1) * long(n + 1) + 1;
    long step6Count = 0;

    if (n > 0) {
        step1();
        step2();
        while (!step3()) {
            for (;;) {
                if (step4() == 5) {
                    step5();
                    break;
                }
                if (++step6Count > maxStep6)
                    break;
                step6();
            }
            if (step6Count > maxStep6)
                break;
        }
    }

    std::vector<std::pair<int, int>> pairs;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (mask[r][c] == Starred && r < rows && c < columns)
                pairs.emplace_back(r, c);
    return pairs;
}

// Subtract each row's smallest cell from the row.
void Munkres::step1()
{
    for (auto &row : matrix) {
        const double smallest = *std::min_element(row.begin(), row.end());
        for (double &cell : row)
            cell -= smallest;
    }
}

// Star every zero that has no starred zero in its row or column.
void Munkres::step2()
{
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (isZero(matrix[r][c]) && !rowCovered[r] && !colCovered[c]) {
                mask[r][c] = Starred;
                rowCovered[r] = true;
                colCovered[c] = true;
            }
    clearCovers();
}

// Cover the columns of the starred zeros; complete when there are n of them.
bool Munkres::step3()
{
    int count = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (mask[r][c] == Starred) {
                colCovered[c] = true;
                ++count;
            }
    return count >= n;
}

// Prime uncovered zeros until one has no starred zero in its row (step 5) or none is left
// (step 6).
int Munkres::step4()
{
    for (;;) {
        int row = -1;
        int column = -1;
        if (!findUncoveredZero(row, column))
            return 6;
        mask[row][column] = Primed;
        const int star = starInRow(row);
        if (star < 0) {
            pathRow0 = row;
            pathCol0 = column;
            return 5;
        }
        rowCovered[row] = true;
        colCovered[star] = false;
    }
}

// Build the alternating path of primes and stars from the last prime and flip it.
void Munkres::step5()
{
    path.clear();
    path.emplace_back(pathRow0, pathCol0);
    for (;;) {
        const int column = path.back().second;
        const int row = starInColumn(column);
        if (row < 0)
            break;
        path.emplace_back(row, column);
        // Step 4 primed a zero in every row whose star it uncovered.
        const int prime = primeInRow(row);
        if (prime < 0)
            break;
        path.emplace_back(row, prime);
    }
    for (const auto &cell : path) {
        int &m = mask[cell.first][cell.second];
        m = (m == Starred) ? None : Starred;
    }
    clearCovers();
    for (auto &row : mask)
        for (int &m : row)
            if (m == Primed)
                m = None;
}

// Add the smallest uncovered cell to the covered rows and subtract it from the uncovered
// columns.
void Munkres::step6()
{
    double smallest = DBL_MAX;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (!rowCovered[r] && !colCovered[c] && matrix[r][c] < smallest)
                smallest = matrix[r][c];
    for (int r = 0; r < n; ++r)
        if (rowCovered[r])
            for (double &cell : matrix[r])
                cell += smallest;
    for (int c = 0; c < n; ++c)
        if (!colCovered[c])
            for (int r = 0; r < n; ++r)
                matrix[r][c] -= smallest;
}

// The first row holding an uncovered zero and, within it, the last such column.
bool Munkres::findUncoveredZero(int &row, int &column) const
{
    for (int r = 0; r < n; ++r) {
        if (rowCovered[r])
            continue;
        for (int c = n - 1; c >= 0; --c)
            if (!colCovered[c] && isZero(matrix[r][c])) {
                row = r;
                column = c;
                return true;
            }
    }
    return false;
}

int Munkres::starInRow(int row) const
{
    for (int c = 0; c < n; ++c)
        if (mask[row][c] == Starred)
            return c;
    return -1;
}

int Munkres::starInColumn(int column) const
{
    for (int r = 0; r < n; ++r)
        if (mask[r][column] == Starred)
            return r;
    return -1;
}

int Munkres::primeInRow(int row) const
{
    for (int c = 0; c < n; ++c)
        if (mask[row][c] == Primed)
            return c;
    return -1;
}

void Munkres::clearCovers()
{
    std::fill(rowCovered.begin(), rowCovered.end(), false);
    std::fill(colCovered.begin(), colCovered.end(), false);
}
