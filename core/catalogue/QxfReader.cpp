/*
 * Turns the bytes of a fixture definition file into a QxfDefinition, using pugixml for the XML.
 * readQxfFile checks the size and reads the whole file, then hands the bytes to readQxfText.
 * readQxfText refuses oversized, unparseable or incomplete input with a message in
 * QxfReadResult::error; otherwise it fills in the maker, model, type, the fixture's physical data
 * and each mode. Text fields are trimmed and folded to one line, and a numeric attribute counts
 * only when it is positive and finite. physicalOfMode later lays a mode's own physical data over
 * the fixture's, field by field, and qxfFilesIn gathers candidate files from a folder tree.
 */
#include "catalogue/QxfReader.h"

#include "catalogue/FixtureImportMessages.h"
#include "common/NumberText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <system_error>

namespace tvx::catalogue {

namespace {

// Returns a view into the same text, so it must not outlive the buffer. Only space, tab, CR and LF
// count as blanks, and all-blank text gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // Example: "  ab \n" gives first = 2 and last non-blank = 3, so the length is 3 - 2 + 1 = 2
    // and the result is "ab".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Line breaks and runs of blanks inside a name become one blank: a catalogue
// field holds one line.
std::string oneLine(std::string_view text)
{
    std::string out;
    bool blank = false;
    // The blank flag holds a pending space until the next visible character arrives, so inner runs
    // collapse to one space and no trailing space is ever written. Example: "a \n  b" becomes "a
    // b".
    for (const char c : trimmed(text)) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// A missing child element reads as empty text through pugixml, so an absent field becomes an empty
// string rather than an error.
std::string childText(const pugi::xml_node& node, const char* name)
{
    return oneLine(node.child(name).child_value());
}

// A positive, finite number; anything else (0, missing, text) is no value.
std::optional<double> positive(const pugi::xml_node& node, const char* attribute)
{
    // A missing attribute reads as empty text, which parseFloat rejects, so absence, text, 0,
    // negatives, infinity and NaN all end up as an empty optional.
    const std::optional<double> v = parseFloat(trimmed(node.attribute(attribute).value()));
    if (!v || !std::isfinite(*v) || *v <= 0)
        return std::nullopt;
    return v;
}

// Used for the fixture's Physical element and for a mode's own one. A missing Bulb, Dimensions,
// Lens or Technical element is a null node whose attributes read empty, so those fields simply
// stay empty.
QxfPhysical physicalFrom(const pugi::xml_node& physical)
{
    QxfPhysical p;
    const pugi::xml_node bulb = physical.child("Bulb");
    p.lampType = oneLine(bulb.attribute("Type").value());
    p.lumens = positive(bulb, "Lumens");
    p.colorTemp = positive(bulb, "ColourTemperature");
    const pugi::xml_node dimensions = physical.child("Dimensions");
    p.weight = positive(dimensions, "Weight");
    p.width = positive(dimensions, "Width");
    p.height = positive(dimensions, "Height");
    p.depth = positive(dimensions, "Depth");
    const pugi::xml_node lens = physical.child("Lens");
    p.beamMin = positive(lens, "DegreesMin");
    p.beamMax = positive(lens, "DegreesMax");
    p.watts = positive(physical.child("Technical"), "PowerConsumption");
    return p;
}

// The definition stays empty; callers tell failure from success by which of the two members is
// set.
QxfReadResult refused(std::string reason)
{
    QxfReadResult r;
    r.error = std::move(reason);
    return r;
}

} // namespace

QxfReadResult readQxfText(std::string_view bytes)
{
    // The size is checked before parsing, so an oversized buffer is never handed to pugixml.
    if (bytes.size() > QxfMaxFileBytes)
        return refused(qxfmsg::TooLarge);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        // The message keeps the parser's own description and the byte offset so that a broken file
        // can be located.
        return refused(std::string(qxfmsg::NotXml) + " (" + parsed.description() + " at byte " +
                       std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = doc.document_element();
    // An empty document has a null root whose name is empty, so it is refused here too.
    if (std::string_view(root.name()) != "FixtureDefinition")
        return refused(qxfmsg::NotFixture);

    QxfDefinition d;
    d.manufacturer = childText(root, "Manufacturer");
    d.model = childText(root, "Model");
    d.type = childText(root, "Type");
    // The checks run after whitespace folding, so a name made only of blanks counts as missing. An
    // empty Type is accepted.
    if (d.manufacturer.empty())
        return refused(qxfmsg::NoManufacturer);
    if (d.model.empty())
        return refused(qxfmsg::NoModel);
    d.physical = physicalFrom(root.child("Physical"));
    // Modes are kept in document order. A mode's name may be empty, and its channel count is the
    // number of Channel children, whatever they contain.
    for (const pugi::xml_node mode : root.children("Mode")) {
        QxfMode m;
        m.name = oneLine(mode.attribute("Name").value());
        for ([[maybe_unused]] const pugi::xml_node channel : mode.children("Channel"))
            ++m.channels;
        // The mode's physical data is set only when the mode has its own element. Otherwise it
        // stays empty, so that physicalOfMode returns the fixture's data unchanged.
        if (const pugi::xml_node physical = mode.child("Physical"))
            m.physical = physicalFrom(physical);
        d.modes.push_back(std::move(m));
    }
    // A definition with no Mode element is refused even though everything else was read.
    if (d.modes.empty())
        return refused(qxfmsg::NoMode);
    QxfReadResult r;
    r.definition = std::move(d);
    return r;
}

QxfReadResult readQxfFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // A missing file, or one whose size the system cannot report, is refused as unreadable before
    // any open is tried.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return refused(qxfmsg::CannotRead);
    // Large files are refused from their size alone, without reading them.
    if (size > QxfMaxFileBytes)
        return refused(qxfmsg::TooLarge);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refused(qxfmsg::CannotRead);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read, such as a file that shrank after its size was taken, is refused rather than
    // parsed with zero bytes at the end.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return refused(qxfmsg::CannotRead);
    return readQxfText(bytes);
}

// Each optional field is taken from the mode when it has a value and from the fixture otherwise.
// The lamp type counts as present when it is not empty. Example: a mode giving 1200 lumens and no
// weight gets 1200 lumens and the fixture's weight.
QxfPhysical physicalOfMode(const QxfDefinition& definition, const QxfMode& mode)
{
    if (!mode.physical)
        return definition.physical;
    const QxfPhysical& own = *mode.physical;
    const QxfPhysical& fixture = definition.physical;
    QxfPhysical p;
    // Returns the first argument when it holds a value, even if the second one does too.
    auto pick = [](const std::optional<double>& a, const std::optional<double>& b) { return a ? a : b; };
    p.beamMin = pick(own.beamMin, fixture.beamMin);
    p.beamMax = pick(own.beamMax, fixture.beamMax);
    p.lumens = pick(own.lumens, fixture.lumens);
    p.colorTemp = pick(own.colorTemp, fixture.colorTemp);
    p.lampType = own.lampType.empty() ? fixture.lampType : own.lampType;
    p.watts = pick(own.watts, fixture.watts);
    p.weight = pick(own.weight, fixture.weight);
    p.depth = pick(own.depth, fixture.depth);
    p.width = pick(own.width, fixture.width);
    p.height = pick(own.height, fixture.height);
    return p;
}

std::vector<std::filesystem::path> qxfFilesIn(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // skip_permission_denied passes over folders that cannot be opened. Any other error ends the
    // walk quietly, and the files found so far are still returned.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // The extension is lowercased so that ".QXF" and ".Qxf" match as well.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::error_code typeEc;
        // A type check that fails counts as "not a regular file" instead of stopping the walk. The
        // check follows symbolic links, so a link to a definition is listed.
        if (ext == ".qxf" && it->is_regular_file(typeEc))
            files.push_back(it->path());
    }
    // Sorting gives a stable order that does not depend on the order in which the file system
    // lists entries.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace tvx::catalogue
