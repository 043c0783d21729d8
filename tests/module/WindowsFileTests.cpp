/*
 * Checks the built VST3 and AAX binaries as files: the names they export, the DLLs they need and
 * the version details they carry. MappedDll loads a binary and walks the tables in its image,
 * while VersionBlock copies the version resource into a buffer and looks entries up by path. Both
 * throw host::Failure when the file does not give them what they need, which fails the test with a
 * reason.
 */
#include "tests/module/AaxStandIn.h"

#include <gmock/gmock.h>

#include <windows.h>

namespace trevantix::test
{
namespace
{

using Names = std::vector<std::string>;

/** Reads the export and import tables of a DLL. */
class MappedDll
{
public:
    // Loading lets Windows place the sections at their final offsets, which at() relies on. It
    // also means that the DLLs it imports must be found.
    explicit MappedDll (const juce::File& file) : library (file.getFullPathName())
    {
        if (library.getNativeHandle() == nullptr)
            throw host::Failure (file, "cannot be loaded");
    }

    Names exports()
    {
        const auto* table = directory<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
        Names names;

        // The table holds offsets of the names and not the names themselves. Functions exported by
        // number alone do not appear in it.
        for (const auto name : std::span (at<DWORD> (table->AddressOfNames), table->NumberOfNames))
            names.emplace_back (at<char> (name));

        return names;
    }

    /** In lower case and without ".dll". */
    Names imports()
    {
        Names names;

        // The table has no count; an entry with a zero name offset ends it. "KERNEL32.dll" comes
        // out as "kernel32". DLLs that are loaded on first use are listed in another table and do
        // not show here.
        for (auto* entry = directory<IMAGE_IMPORT_DESCRIPTOR> (IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name != 0; ++entry)
            names.push_back (juce::String (at<char> (entry->Name)).toLowerCase().replace (".dll", "").toStdString());

        return names;
    }

private:
    // Offsets count from the start of the loaded image, whose address is the library handle. The
    // result is valid while this object keeps the library open.
    template <typename Type>
    const Type* at (DWORD offset)
    {
        return juce::addBytesToPointer (static_cast<const Type*> (library.getNativeHandle()), offset);
    }

    template <typename Type>
    const Type* directory (int index)
    {
        // The DOS header at offset 0 tells where the NT headers begin, and those hold the list of
        // tables. Their layout is that of the test's own bitness, which a DLL must share to load
        // at all.
        const auto* headers = at<IMAGE_NT_HEADERS> (static_cast<DWORD> (at<IMAGE_DOS_HEADER> (0)->e_lfanew));
        return at<Type> (headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    juce::DynamicLibrary library;
};

/** Reads a file's version block as Explorer does: its strings in the language that the block itself announces. */
class VersionBlock
{
public:
    explicit VersionBlock (const juce::File& file)
    {
        const auto* path = file.getFullPathName().toWideCharPointer();
        // The size is 0 for a file without a version block. The call below then fails, and the
        // constructor throws.
        block.resize (GetFileVersionInfoSizeW (path, nullptr));

        if (! GetFileVersionInfoW (path, 0, static_cast<DWORD> (block.size()), block.data()))
            throw host::Failure (file, "has no version block");
    }

    const VS_FIXEDFILEINFO& numbers() const { return *query<VS_FIXEDFILEINFO> ("\\"); }

    std::string text (const juce::String& key) const
    {
        // The first word is the language, the second the code page. For example, 0x0409 and 0x04b0
        // lead to the table 040904b0. Further pairs in the block are not looked at.
        const auto* translation = query<WORD> ("\\VarFileInfo\\Translation");
        const auto table = juce::String::formatted ("\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
        return juce::String (query<wchar_t> (table + key)).toStdString();
    }

private:
    // The result points into the block, so it must not be used after this object has gone.
    template <typename Type>
    const Type* query (const juce::String& path) const
    {
        void* value = nullptr;
        UINT size = 0;

        if (! VerQueryValueW (block.data(), path.toWideCharPointer(), &value, &size))
            throw host::Failure ("The version block lacks " + path);

        return static_cast<const Type*> (value);
    }

    std::vector<std::byte> block;
};

} // namespace

TEST (WindowsFiles, ExportOnlyTheirEntryPoints)
{
    // The matcher wants exactly these names in any order, so one accidental export fails the test.
    EXPECT_THAT (MappedDll (moduleBinary()).exports(),
                 testing::UnorderedElementsAre ("InitDll", "ExitDll", "GetPluginFactory"));

    EXPECT_THAT (MappedDll (AaxModule::file()).exports(),
                 testing::UnorderedElementsAre ("ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory",
                                                "ACFCanUnloadNow", "ACFStartup", "ACFShutdown", "ACFGetSDKVersion"));
}

TEST (WindowsFiles, ImportOnlyWhatWindowsItselfHas)
{
    // A C++ runtime that is installed separately, such as msvcp140, is not listed, so linking to
    // it dynamically fails the test.
    const Names system { "advapi32", "comdlg32", "dxgi",     "gdi32",   "imm32",   "kernel32",
                         "msvcrt",   "ole32",    "oleaut32", "shell32", "shlwapi", "user32",
                         "version",  "wininet",  "winmm",    "ws2_32",  "wsock32" };

    for (const auto& file : { moduleBinary(), AaxModule::file() })
    {
        SCOPED_TRACE (file.getFileName());
        const auto imports = MappedDll (file).imports();

        // The check below would pass on an empty list. This one shows that the table was really
        // read.
        EXPECT_THAT (imports, testing::Contains ("kernel32"));
        EXPECT_THAT (imports, testing::Each (testing::AnyOfArray (system)));
    }
}

TEST (WindowsFiles, CarryTheVersionBlock)
{
    for (const auto& file : { moduleBinary(), AaxModule::file() })
    {
        SCOPED_TRACE (file.getFileName());
        const VersionBlock block (file);

        EXPECT_EQ (block.text ("CompanyName"), "Marrow Peak");
        EXPECT_EQ (block.text ("FileDescription"), "Trevantix");
        EXPECT_EQ (block.text ("ProductName"), "Trevantix");
        EXPECT_EQ (block.text ("FileVersion"), "2");
        EXPECT_EQ (block.text ("ProductVersion"), "2");

        // The upper 16 bits are the major version and the lower 16 the minor one: 0x0002'0000 is
        // 2.0.
        EXPECT_EQ (block.numbers().dwFileVersionMS, 0x0002'0000u);
        EXPECT_EQ (block.numbers().dwFileVersionLS, 0u);
        EXPECT_EQ (block.numbers().dwProductVersionMS, 0u);
        EXPECT_EQ (block.numbers().dwProductVersionLS, 0u);
    }
}

} // namespace trevantix::test
