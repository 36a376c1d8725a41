// Writes the default fixture and manufacturer catalogues (DataFixture.dbd,
// DataManufacturer.dbd) from the fixture definitions of the open fixture
// library (Debian package qlcplus-data), with the program's own reader and
// table writer, then opens both files the way the program does at start-up
// to prove they load.
//
// Usage: make_default_catalogues <output folder> [library folder]
//        (library folder default: /usr/share/qlcplus/fixtures)
//
// The output is reproducible: definitions are read in path order, the
// records are written in name order (byte order; ties keep the reading
// order), and nothing depends on the time or the machine. One fixture record
// per DMX mode; a fixture with the same manufacturer, name and mode as an
// earlier one is left out. Files the reader refuses are listed on stderr and
// left out.

#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueSet.h"
#include "catalogue/FixtureLibraryImport.h"
#include "catalogue/QxfReader.h"
#include "table/RecordTable.h"
#include "table/TableFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace tvx;
using namespace tvx::catalogue;

namespace {

// Opens a copy of the two files as the program does and checks that every
// record arrives.
bool loadsAtStartUp(const fs::path& fixtureFile, const fs::path& manufacturerFile, std::size_t fixtures,
                    std::size_t makers)
{
    const fs::path folder = fs::temp_directory_path() / ("tvx-default-catalogues-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fixtureFile, folder / DefaultFixtureFile);
    fs::copy_file(manufacturerFile, folder / DefaultManufacturerFile);
    bool ok = true;
    {
        CatalogueSet set(folder);
        for (const Notice& n : set.openAll()) {
            std::fprintf(stderr, "start-up: %s\n", n.text.c_str());
            ok = false;
        }
        ok = ok && set.TableFixtureMerge2().totalCount() == fixtures &&
             set.TableManufacturerMerge().totalCount() == makers;
    }
    fs::remove_all(folder);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_default_catalogues <output folder> [library folder]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path library = argc > 2 ? argv[2] : "/usr/share/qlcplus/fixtures";
    try {
        const std::vector<fs::path> files = qxfFilesIn(library);
        if (files.empty()) {
            std::fprintf(stderr, "make_default_catalogues: no fixture definitions in %s (is qlcplus-data installed?)\n",
                         library.string().c_str());
            return 1;
        }
        RecordTable fixtures(fixtureFields(DipSwitchOrder::OffsetFirst), "TableFixture");
        fixtures.setCalculator(fixtureCalculator(fixtures));
        RecordTable makers(manufacturerFields(), "TableManufacturer");
        {
            FixtureLibraryImport import(fixtures, makers);
            for (const fs::path& f : files)
                import.addFile(f);
            for (const QxfFileOutcome& r : import.refusedFiles())
                std::fprintf(stderr, "left out: %s: %s\n", r.file.string().c_str(), r.error.c_str());
            if (import.fixturesSkipped() > 0)
                std::fprintf(stderr, "left out: %zu fixture modes listed twice\n", import.fixturesSkipped());
        }
        fixtures.setSort(fixture::FixtureName);
        makers.setSort(manufacturer::Manufacturer);

        fs::create_directories(out);
        const fs::path fixtureFile = out / DefaultFixtureFile;
        const fs::path manufacturerFile = out / DefaultManufacturerFile;
        saveTableFile(fixtureFile, fixtures);
        saveTableFile(manufacturerFile, makers);
        if (!loadsAtStartUp(fixtureFile, manufacturerFile, fixtures.totalCount(), makers.totalCount())) {
            std::fprintf(stderr, "make_default_catalogues: the written files do not load as written\n");
            return 1;
        }
        std::printf("%s: %zu fixtures from %zu definitions\n%s: %zu manufacturers\n", fixtureFile.string().c_str(),
                    fixtures.totalCount(), files.size(), manufacturerFile.string().c_str(), makers.totalCount());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_default_catalogues: %s\n", e.what());
        return 1;
    }
}
