#include "Meba76qt/fastener/fastenerconnection.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/fastenermath.h"

FastenerConnection *initFastenerConnection(FastenerConnection *connection)
{
    if (!connection)
        return connection;
    *connection = FastenerConnection{};
    FastenerConnection &c = *connection;
    c.material1 = MAT_NADELHOLZ;
    c.grade1 = 5;   // C24
    c.material2 = MAT_NADELHOLZ;
    c.grade2 = 5;
    c.fastenerType = 0;
    c.steelGrade = 23;
    c.d = 6.0;
    c.length = 200.0;
    c.threadLength = 180.0;
    c.axisGrainAngle = 90.0;
    c.fuk = 600.0;
    const double quarter = fastenermath::kPi / 4;
    c.boardAngleA1 = c.boardAngleA2 = c.boardAngleB1 = c.boardAngleB2 = quarter;
    c.spareSetting = 2;
    c.t1 = 60.0;
    c.t2 = 200.0;
    return connection;
}

FastenerConnectionExtended *initFastenerConnection(FastenerConnectionExtended *connection)
{
    if (!connection)
        return connection;
    *connection = FastenerConnectionExtended{};
    initFastenerConnection(&connection->connection);
    return connection;
}

namespace {

void applyUserScrew(FastenerConnection &c, const ConnectionUserScrew &s)
{
    c.stainless = s.stainless;
    c.washerDiameter = s.washer ? s.washerDiameter : -1;
    c.d = s.d;
    c.innerDiameter = s.innerDiameter;
    c.headDiameter = s.headDiameter;
    c.length = s.length;
    c.screwDimension = s.screwDimension;
    c.threadLength = s.threadLength;
}

} // namespace

FastenerConnectionExtended *applyConnectionAssyData(FastenerConnectionExtended *connection)
{
    if (connection && connection->connection.fastenerType == 43)
        applyUserScrew(connection->connection, connection->assy);
    return connection;
}

FastenerConnectionExtended *applyConnectionSpaxData(FastenerConnectionExtended *connection)
{
    if (connection && connection->connection.fastenerType == 44)
        applyUserScrew(connection->connection, connection->spax);
    return connection;
}
