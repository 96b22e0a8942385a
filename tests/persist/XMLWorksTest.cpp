// The serializer on a project-like record tree: exact written text, round trips, the reading
// rules (empty and unknown elements, name matching, nesting by depth, tags it does not
// recognise, declarations and preceding elements) and the error messages with their nesting.
#include "XMLTestRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace vrln {
namespace {

using test::TXMLButtonCollectionItem;
using test::TXMLDemoCollection;
using test::TXMLDemoCollectionItem;
using test::TXMLSubmenuCollectionItem;

// Fills in one demo whose values reach the edge cases: high bits set, a negative number, a value
// wider than 32 bits, characters that need escapes, spaces at the edges, a CRLF, and submenus two
// levels deep.
void FillDemo(TXMLDemoCollection& Demos) {
    auto& D = static_cast<TXMLDemoCollectionItem&>(Demos.Add());
    D.ProjectName = "Sample & <co>";
    D.Title = "  two\r\nlines  ";
    D.Code = "a+b=c";
    D.Markup = "<b>x</b>";
    D.Color = 0xFF000000u;
    D.FontColor = 0x000000FFu;
    D.Count = -5;
    D.Big = 0x100000000ll;
    D.Flags = 0x80000001u;
    D.Vertical = true;
    D.FillStyle = test::fsVertical;
    D.Initial = '<';
    D.Fonts = {"Arial", "Times New Roman"};
    auto& B = static_cast<TXMLButtonCollectionItem&>(D.Buttons.Add());
    B.Caption = " Home ";
    auto& Contact = static_cast<TXMLSubmenuCollectionItem&>(B.Submenu.Add());
    Contact.Caption = "Contact";
    Contact.Weight = 3;
    static_cast<TXMLSubmenuCollectionItem&>(Contact.Submenu.Add()).Caption = "Deep";
}

// Properties appear in name order and each ends with CRLF. Color 0xFF000000 is written signed as
// -16777216, while Flags 0x80000001 is written unsigned as 2147483649. FontColor 0x000000FF is
// written with its bytes reversed as $FF0000. Initial and ProjectName are escaped, Code uses byte
// escaping for '+', Markup is verbatim, and the list's closing tag has no CRLF after it.
const char ExpectedDemoXML[] = "<XMLDemo-list><XMLDemo><Big>4294967296</Big>\r\n"
                               "<Buttons><XMLButton><Caption> Home </Caption>\r\n"
                               "<Submenu><XMLSubmenu><Caption>Contact</Caption>\r\n"
                               "<IsSeparator>False</IsSeparator>\r\n"
                               "<Submenu><XMLSubmenu><Caption>Deep</Caption>\r\n"
                               "<IsSeparator>False</IsSeparator>\r\n"
                               "<Submenu></Submenu>\r\n"
                               "<Weight>0</Weight>\r\n"
                               "</XMLSubmenu>\r\n"
                               "</Submenu>\r\n"
                               "<Weight>3</Weight>\r\n"
                               "</XMLSubmenu>\r\n"
                               "</Submenu>\r\n"
                               "</XMLButton>\r\n"
                               "</Buttons>\r\n"
                               "<Code>a&#x2B;b=c</Code>\r\n"
                               "<Color>-16777216</Color>\r\n"
                               "<Count>-5</Count>\r\n"
                               "<FillStyle>fsVertical</FillStyle>\r\n"
                               "<Flags>2147483649</Flags>\r\n"
                               "<FontColor>$FF0000</FontColor>\r\n"
                               "<Fonts>Arial,\"Times New Roman\"</Fonts>\r\n"
                               "<Initial>&#x3C;</Initial>\r\n"
                               "<Markup><b>x</b></Markup>\r\n"
                               "<ProjectName>Sample &#x26; &#x3C;co&#x3E;</ProjectName>\r\n"
                               "<Title>  two\r\nlines  </Title>\r\n"
                               "<Version>7</Version>\r\n"
                               "<Vertical>True</Vertical>\r\n"
                               "</XMLDemo>\r\n"
                               "</XMLDemo-list>";

// An empty collection writes only its opening and closing tags.
TEST(XMLWorks, WritesTheDocumentText) {
    TXMLDemoCollection Demos;
    FillDemo(Demos);
    EXPECT_EQ(Demos.GetXML(), ExpectedDemoXML);
    EXPECT_EQ(TXMLDemoCollection().GetXML(), "<XMLDemo-list></XMLDemo-list>");
}

// Every field reads back, and writing the copy gives the same text byte for byte.
TEST(XMLWorks, ReadsBackWhatItWrote) {
    TXMLDemoCollection Demos;
    FillDemo(Demos);
    TXMLDemoCollection Copy;
    Copy.SetXML(Demos.GetXML());
    ASSERT_EQ(Copy.Count(), 1);
    TXMLDemoCollectionItem& D = Copy.Demo(0);
    EXPECT_EQ(D.ProjectName, "Sample & <co>");
    EXPECT_EQ(D.Title, "  two\r\nlines  ");
    EXPECT_EQ(D.Code, "a+b=c");
    EXPECT_EQ(D.Markup, "<b>x</b>");
    EXPECT_EQ(D.Color, 0xFF000000u);
    EXPECT_EQ(D.FontColor, 0x000000FFu);
    EXPECT_EQ(D.Count, -5);
    EXPECT_EQ(D.Big, 0x100000000ll);
    EXPECT_EQ(D.Flags, 0x80000001u);
    EXPECT_TRUE(D.Vertical);
    EXPECT_EQ(D.FillStyle, test::fsVertical);
    EXPECT_EQ(D.Initial, '<');
    EXPECT_EQ(D.Fonts, (std::vector<std::string>{"Arial", "Times New Roman"}));
    ASSERT_EQ(D.Buttons.Count(), 1);
    EXPECT_EQ(D.Button(0).Caption, " Home ");
    ASSERT_EQ(D.Button(0).Submenu.Count(), 1);
    EXPECT_EQ(D.Button(0).Sub(0).Caption, "Contact");
    EXPECT_EQ(D.Button(0).Sub(0).Weight, 3);
    ASSERT_EQ(D.Button(0).Sub(0).Submenu.Count(), 1);
    EXPECT_EQ(D.Button(0).Sub(0).Sub(0).Caption, "Deep");
    EXPECT_EQ(Copy.GetXML(), ExpectedDemoXML);
}

// Names compare bytewise after folding to upper case. That puts "Wz" ('Z' 0x5A) before "W_" (0x5F)
// and "ButtonCornerRoundingEffect" ('O') before "ButtonCSSEffect" ('S'). "Buttons" is a prefix of
// "ButtonSeperateHeight", so it comes first.
TEST(XMLWorks, PropertiesAreOrderedByFoldedBytes) {
    const std::vector<std::string> Expected = {"ButtonCornerRadius",
                                               "ButtonCornerRoundingEffect",
                                               "ButtonCSSEffect",
                                               "ButtonFlatJoinWithSubmenu",
                                               "Buttons",
                                               "ButtonSeperateHeight",
                                               "EX1_1",
                                               "EX1_2",
                                               "EX2_1",
                                               "W1",
                                               "WA",
                                               "wb",
                                               "Wz",
                                               "W_"};
    TXMLProperties P;
    // All the properties share one variable because only their names matter here.
    int32_t Dummy = 0;
    for (const char* Name : {"W_", "Buttons", "wb", "ButtonSeperateHeight", "EX2_1", "ButtonCSSEffect", "Wz",
                             "ButtonCornerRoundingEffect", "EX1_2", "WA", "ButtonFlatJoinWithSubmenu", "W1",
                             "ButtonCornerRadius", "EX1_1"})
        P.Integer(Name, Dummy);
    std::vector<std::string> Got;
    for (const TXMLProperty* Property : P.Ordered())
        Got.push_back(Property->Name);
    EXPECT_EQ(Got, Expected);
}

// Reading element text into a record whose fields hold known values first.
struct TReadCase {
    const char* Text;
    std::function<void(const TXMLDemoCollectionItem&)> Check;
};

// Each case reads into a fresh record set to ProjectName "keep", Title "keep" and Count 9, so a
// property left unchanged can be seen. None of the cases may throw.
TEST(XMLWorks, ReadingRules) {
    const TReadCase Cases[] = {
        // An empty element leaves the property as it was; a blank one sets it (to the trimmed text).
        {"<ProjectName></ProjectName><Count></Count>",
         [](auto& D) {
             EXPECT_EQ(D.ProjectName, "keep");
             EXPECT_EQ(D.Count, 9);
         }},
        {"<ProjectName>  </ProjectName>", [](auto& D) { EXPECT_EQ(D.ProjectName, ""); }},
        // Property names match without regard to case; unknown elements are skipped whole.
        {"<projectNAME>x</projectNAME>", [](auto& D) { EXPECT_EQ(D.ProjectName, "x"); }},
        {"<Nope><ProjectName>no</ProjectName></Nope>\r\n<Count>4</Count>",
         [](auto& D) {
             EXPECT_EQ(D.ProjectName, "keep");
             EXPECT_EQ(D.Count, 4);
         }},
        // Escapes: only the "&#x" forms are decoded.
        {"<ProjectName>&#x26;B;</ProjectName>", [](auto& D) { EXPECT_EQ(D.ProjectName, "&B;"); }},
        {"<ProjectName>&amp;&lt;&#65;</ProjectName>",
         [](auto& D) { EXPECT_EQ(D.ProjectName, "&amp;&lt;&#65;"); }},
        {"<ProjectName>a&#x3C;b &#x20AC;</ProjectName>",
         [](auto& D) { EXPECT_EQ(D.ProjectName, "a<b \u20AC"); }},
        {"<ProjectName>&#xD83D;&#xDE00;</ProjectName>",
         [](auto& D) { EXPECT_EQ(D.ProjectName, "\U0001F600"); }},
        // Trimming, and the type that keeps its spaces.
        {"<ProjectName>  x  </ProjectName><Title>  x  </Title>",
         [](auto& D) {
             EXPECT_EQ(D.ProjectName, "x");
             EXPECT_EQ(D.Title, "  x  ");
         }},
        {"<ProjectName>&#x20;x&#x09;</ProjectName>", [](auto& D) { EXPECT_EQ(D.ProjectName, "x"); }},
        // CDATA is verbatim and untrimmed.
        {"<ProjectName><![CDATA[ a&#x26;<b> ]]></ProjectName>",
         [](auto& D) { EXPECT_EQ(D.ProjectName, " a&#x26;<b> "); }},
        // An element with attributes, white space in its tag or a self-closing tag ends the level.
        {"<Count>1</Count><ProjectName lang=\"en\">x</ProjectName><Vertical>True</Vertical>",
         [](auto& D) {
             // The attribute on ProjectName ends reading, so Count from before it is kept while
             // ProjectName and Vertical after it are untouched.
             EXPECT_EQ(D.Count, 1);
             EXPECT_EQ(D.ProjectName, "keep");
             EXPECT_FALSE(D.Vertical);
         }},
        {"<ProjectName >x</ProjectName><Vertical>True</Vertical>", [](auto& D) { EXPECT_FALSE(D.Vertical); }},
        // The same with a closing tag to match is merely an element of no property.
        {"<ProjectName >x</ProjectName ><Vertical>True</Vertical>", [](auto& D) { EXPECT_TRUE(D.Vertical); }},
        {"<Count/><Vertical>True</Vertical>", [](auto& D) { EXPECT_FALSE(D.Vertical); }},
        {"<Count>1</Count><Vertical>True",
         [](auto& D) {
             // The unclosed Vertical element ends reading, so only Count is set.
             EXPECT_EQ(D.Count, 1);
             EXPECT_FALSE(D.Vertical);
         }},
        // Numbers: signed and unsigned patterns, "$" and "0x" forms.
        {"<Color>$FF000000</Color><Count>0x1F</Count>",
         [](auto& D) {
             // A "$" hex value with the high bit set is accepted for the unsigned Color property.
             EXPECT_EQ(D.Color, 0xFF000000u);
             EXPECT_EQ(D.Count, 31);
         }},
        {"<Color>-1</Color><Count>4294967295</Count><FontColor>$123456</FontColor>",
         [](auto& D) {
             // -1 for the unsigned Color gives 0xFFFFFFFF, and 4294967295 for the signed Count
             // gives -1 as a 32-bit pattern. $123456 for FontColor is read with its bytes
             // reversed, giving 0x563412.
             EXPECT_EQ(D.Color, 0xFFFFFFFFu);
             EXPECT_EQ(D.Count, -1);
             EXPECT_EQ(D.FontColor, 0x563412u);
         }},
        {"<Big> -9223372036854775808 </Big><Flags>7</Flags>",
         [](auto& D) {
             // The spaces are trimmed before the number is parsed, so INT64_MIN is read.
             EXPECT_EQ(D.Big, INT64_MIN);
             EXPECT_EQ(D.Flags, 7u);
         }},
        // Names without regard to case; a name of no value changes nothing.
        {"<FillStyle>FSHORIZONTAL</FillStyle><Vertical> true </Vertical>",
         [](auto& D) {
             EXPECT_EQ(D.FillStyle, test::fsHorizontal);
             EXPECT_TRUE(D.Vertical);
         }},
        {"<FillStyle>fsDiagonal</FillStyle><Vertical>yes</Vertical>",
         [](auto& D) {
             // An unknown enum name and a non-boolean word are ignored without error, so fsNone
             // and false remain.
             EXPECT_EQ(D.FillStyle, test::fsNone);
             EXPECT_FALSE(D.Vertical);
         }},
        {"<Initial> &#x3E;x </Initial><Code> a&#x2B;b </Code>",
         [](auto& D) {
             // The text is trimmed to a single character before it is stored, and Code decodes its
             // byte references.
             EXPECT_EQ(D.Initial, '>');
             EXPECT_EQ(D.Code, "a+b");
         }},
        {"<Fonts> Tahoma, \"Times New Roman\" ,x</Fonts>",
         [](auto& D) {
             EXPECT_EQ(D.Fonts, (std::vector<std::string>{"Tahoma", "Times New Roman", "x"}));
         }},
        // A property without a setter is not read, so its content is never converted.
        {"<Version>abc</Version><Count>2</Count>", [](auto& D) { EXPECT_EQ(D.Count, 2); }},
    };
    // SCOPED_TRACE labels any failure with the case text.
    for (const TReadCase& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        TXMLDemoCollectionItem D;
        D.ProjectName = D.Title = "keep";
        D.Count = 9;
        EXPECT_NO_THROW(D.SetElementText(Case.Text));
        Case.Check(D);
    }
}

// A bad value fails with "(inner)Error Processing XML - " and the element name as written, so
// "count" keeps its case. 99999999999 overflows int32, and blank text trims to nothing, which
// gives the range error for Char.
TEST(XMLWorks, BadValuesNameTheElement) {
    const std::pair<const char*, const char*> Cases[] = {
        {"<Count>1.5</Count>", "('1.5' is not a valid integer value)Error Processing XML - Count"},
        {"<count>99999999999</count>",
         "('99999999999' is not a valid integer value)Error Processing XML - count"},
        {"<Initial> \t </Initial>", "(Range check error)Error Processing XML - Initial"},
        {"<ProjectName>x&#xZZ;</ProjectName>",
         "('&#xZZ;' is not a valid character reference)Error Processing XML - ProjectName"},
        {"<Mime>abc</Mime>", "(Not implemented)Error Processing XML - Mime"},
    };
    for (const auto& [Text, Message] : Cases) {
        TXMLDemoCollectionItem D;
        D.WithMime = true;
        try {
            D.SetElementText(Text);
            ADD_FAILURE() << "no exception for " << Text;
        } catch (const EXMLException& e) {
            EXPECT_EQ(std::string(e.what()), Message);
        }
    }
    TXMLDemoCollection Demos;
    Demos.Add();
    Demos.Demo(0).WithMime = true;
    try {
        // Writing the MIME property throws the bare "Not implemented", with no element name added.
        Demos.GetXML();
        ADD_FAILURE() << "a MIME string was written";
    } catch (const EXMLException& e) {
        EXPECT_EQ(std::string(e.what()), "Not implemented");
    }
}

// The value error is wrapped once for Weight and then once per enclosing collection property, from
// the inside out.
TEST(XMLWorks, ErrorsInNestedRecordsAreWrappedPerProperty) {
    TXMLDemoCollection Demos;
    const char Text[] = "<XMLDemo-list><XMLDemo><ProjectName>P</ProjectName><Buttons>"
                        "<XMLButton><Caption>B1</Caption></XMLButton>"
                        "<XMLButton><Submenu><XMLSubmenu><Caption>ok</Caption></XMLSubmenu>"
                        "<XMLSubmenu><Weight>12x</Weight></XMLSubmenu></Submenu></XMLButton>"
                        "</Buttons><Count>5</Count></XMLDemo></XMLDemo-list>";
    try {
        Demos.SetXML(Text);
        FAIL() << "no exception";
    } catch (const EXMLException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "((('12x' is not a valid integer value)Error Processing XML - Weight)"
                  "Error with property - Submenu)Error with property - Buttons");
    }
    // What was read before the failure stays.
    ASSERT_EQ(Demos.Count(), 1);
    TXMLDemoCollectionItem& D = Demos.Demo(0);
    EXPECT_EQ(D.ProjectName, "P");
    // Reading stopped at the failure, so Count, which comes after Buttons, is still 0.
    EXPECT_EQ(D.Count, 0);
    ASSERT_EQ(D.Buttons.Count(), 2);
    EXPECT_EQ(D.Button(0).Caption, "B1");
    // The second submenu item had already been added when its Weight failed, so both items are
    // present.
    ASSERT_EQ(D.Button(1).Submenu.Count(), 2);
    EXPECT_EQ(D.Button(1).Sub(0).Caption, "ok");
}

// Submenu elements nest inside XMLSubmenu elements of the same names. The reader finds each
// matching closing tag by depth, so Caption "after" at the outer level is still read.
TEST(XMLWorks, SameNameElementsNestByDepth) {
    TXMLButtonCollectionItem B;
    B.SetElementText("<Submenu><XMLSubmenu><Caption>A</Caption><Submenu><XMLSubmenu><Caption>A1</Caption>"
                     "<Submenu><XMLSubmenu><Caption>A11</Caption></XMLSubmenu></Submenu></XMLSubmenu>"
                     "<XMLSubmenu><Caption>A2</Caption><IsSeparator>True</IsSeparator></XMLSubmenu></Submenu>"
                     "</XMLSubmenu><XMLSubmenu><Caption>B</Caption></XMLSubmenu></Submenu>"
                     "<Caption>after</Caption>");
    EXPECT_EQ(B.Caption, "after");
    ASSERT_EQ(B.Submenu.Count(), 2);
    EXPECT_EQ(B.Sub(0).Caption, "A");
    EXPECT_EQ(B.Sub(1).Caption, "B");
    ASSERT_EQ(B.Sub(0).Submenu.Count(), 2);
    EXPECT_EQ(B.Sub(0).Sub(0).Caption, "A1");
    EXPECT_TRUE(B.Sub(0).Sub(1).IsSeparator);
    ASSERT_EQ(B.Sub(0).Sub(0).Submenu.Count(), 1);
    EXPECT_EQ(B.Sub(0).Sub(0).Sub(0).Caption, "A11");

    // Unknown elements nest by depth too, long names included.
    for (const std::string& Name : {std::string("Other"), std::string(100, 'L')}) {
        TXMLButtonCollectionItem C;
        C.SetElementText("<" + Name + "><" + Name + "><Caption>no</Caption></" + Name +
                         "><Caption>no</Caption></" + Name + "><Caption>yes</Caption>");
        EXPECT_EQ(C.Caption, "yes") << Name.size();
    }
}

// Unlike property names, item tags match only in exact case, so xmlbutton is skipped. An empty
// XMLButton still adds an item, which makes two.
TEST(XMLWorks, ItemTagsMatchExactly) {
    TXMLDemoCollectionItem D;
    D.SetElementText("<Buttons><xmlbutton><Caption>x</Caption></xmlbutton>"
                     "<XMLButton><Caption>y</Caption></XMLButton><XMLButton></XMLButton></Buttons>");
    ASSERT_EQ(D.Buttons.Count(), 2);
    EXPECT_EQ(D.Button(0).Caption, "y");
    // Reading a collection always starts from an empty one.
    D.SetElementText("<Buttons><XMLButton><Caption>z</Caption></XMLButton></Buttons>");
    ASSERT_EQ(D.Buttons.Count(), 1);
    EXPECT_EQ(D.Button(0).Caption, "z");
}

// SetXML finds the list element in any case. It skips the declaration, a DOCTYPE whose internal
// subset holds a decoy list, and whole preceding elements. An item's SetXML likewise skips the
// whole list element and reads the first top-level XMLDemo, whose Count is 3.
TEST(XMLWorks, WholeElementSkipsDeclarationDoctypeAndPrecedingElements) {
    const char* Texts[] = {
        "<XMLDemo-list><XMLDemo><ProjectName>right</ProjectName></XMLDemo></XMLDemo-list>",
        "<?xml version = "
        "\"1.0\"?><XMLDemo-list><XMLDemo><ProjectName>right</ProjectName></XMLDemo></XMLDemo-list>",
        "<?XML version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE d [<XMLDemo-list><XMLDemo><ProjectName>wrong"
        "</ProjectName></XMLDemo></XMLDemo-list>]>\r\n<XMLDemo-list><XMLDemo><ProjectName>right</ProjectName>"
        "</XMLDemo></XMLDemo-list>",
        "<Other><XMLDemo-list><XMLDemo><ProjectName>wrong</ProjectName></XMLDemo></XMLDemo-list></Other>"
        "<xmldemo-LIST><XMLDemo><ProjectName>right</ProjectName></XMLDemo></xmldemo-LIST>",
    };
    for (const char* Text : Texts) {
        SCOPED_TRACE(Text);
        TXMLDemoCollection Demos;
        Demos.SetXML(Text);
        ASSERT_EQ(Demos.Count(), 1);
        EXPECT_EQ(Demos.Demo(0).ProjectName, "right");
        TXMLDemoCollectionItem D;
        D.SetXML(std::string(Text) + "<XMLDemo><Count>3</Count></XMLDemo>");
        EXPECT_EQ(D.Count, 3);
    }
    // Without the collection's element, and with an empty one, the collection ends up empty.
    for (const char* Text :
         {"", "<Other></Other>", "<XMLDemo-list></XMLDemo-list>", "<XMLDemo-list x=\"1\">"}) {
        TXMLDemoCollection Demos;
        Demos.Add();
        Demos.SetXML(Text);
        EXPECT_EQ(Demos.Count(), 0) << Text;
    }
}

// 400 levels pass the 200-level limit, and reading throws instead of recursing further. The error
// is wrapped once per Submenu level on the way out, so the message ends with a Submenu wrapper.
TEST(XMLWorks, DeepNestingFailsInsteadOfOverflowing) {
    std::string Deep;
    for (int i = 0; i < 400; ++i)
        Deep += "<Submenu><XMLSubmenu>";
    for (int i = 0; i < 400; ++i)
        Deep += "</XMLSubmenu></Submenu>";
    TXMLButtonCollectionItem B;
    try {
        B.SetElementText(Deep);
        FAIL() << "no exception";
    } catch (const EXMLException& e) {
        const std::string Message = e.what();
        EXPECT_NE(Message.find("(nesting deeper than 200 levels)Error with property - Submenu"),
                  std::string::npos);
        EXPECT_EQ(Message.substr(Message.size() - 30), ")Error with property - Submenu");
    }
    // Ninety levels of submenus are well within the limit, and write back the same.
    std::string Ninety;
    for (int i = 0; i < 90; ++i)
        Ninety += "<Submenu><XMLSubmenu><Caption>L" + std::to_string(i) + "</Caption>\r\n";
    for (int i = 0; i < 90; ++i)
        Ninety += "</XMLSubmenu>\r\n</Submenu>\r\n";
    TXMLButtonCollectionItem C;
    C.SetElementText(Ninety);
    // Follows the first item down 89 more times to reach the deepest submenu.
    TXMLSubmenuCollectionItem* Item = &C.Sub(0);
    for (int i = 1; i < 90; ++i)
        Item = &Item->Sub(0);
    EXPECT_EQ(Item->Caption, "L89");
    TXMLButtonCollectionItem Again;
    // Reading the written text and writing it again must give identical text.
    Again.SetElementText(C.GetElementText());
    EXPECT_EQ(Again.GetElementText(), C.GetElementText());
}

} // namespace
} // namespace vrln
