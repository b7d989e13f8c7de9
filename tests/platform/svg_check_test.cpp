// The start-up check of pictures passes the SVG forms a drawing program writes, not only the
// generator's; what it refuses is in the asset table of the app tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/asset_files.h"

namespace bs {
namespace {

TEST(SvgCheck, PassesWellFormedPicturesOfEveryShape)
{
    const std::vector<std::string> good = {
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
        "<svg width='10px' height='20px' viewBox='0 0 10 20'><g id=\"a\"><rect x=\"1\" y=\"1\"/></g></svg>\n",
        "<svg viewBox=\"0 0 50 50\"><style><![CDATA[ rect { fill: red } a<b ]]></style>"
        "<text x=\"1\">A &amp; B</text></svg>",
        "<svg width=\"100\" height=\"100\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<path d=\"M0 0 L100 100\" stroke-dasharray=\"none\"/>"
        "<path d=\"M0 0 L100 100\" style=\"stroke:#fff; stroke-dasharray: 4, 2\"/>"
        "<polyline points=\"0,0 10,10 20,0\" stroke-dasharray=\"1 1\"/></svg>\n<!-- after -->\n",
    };
    for (const std::string& svg : good)
        EXPECT_EQ(svgFault(svg), "") << svg;
}

TEST(SvgCheck, NamesWhereTheFaultIs)
{
    EXPECT_EQ(svgFault("<svg width=\"10\" height=\"10\"><g></svg>"), "</svg> closes <g> (byte 31)");
    EXPECT_EQ(svgFault("<svg width=\"10\" height=\"10\"><g>"), "cut short: <g> is not closed");
    // A value is shown on one line, however it is written.
    std::string fault = svgFault("<svg width=\"10\" height=\"10\"><path stroke-dasharray=\"a\nb\"/></svg>");
    EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
    EXPECT_NE(fault.find("\"a b\""), std::string::npos) << fault;
}

}  // namespace
}  // namespace bs
