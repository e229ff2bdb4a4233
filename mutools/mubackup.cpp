// Temporary backups and file copies (see mubackup.h).
#include "mutools/mubackup.h"

#include "kvtlib/kvtfile.h"
#include "mutools/mumessage.h"
#include "mutools/mutra.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

BACKUP_IO backupReader = nullptr;
BACKUP_IO backupWriter = nullptr;
int backupsEnabled = 1;
std::string backupPath;
std::string calcBackupPath;
std::string comparePath;
std::string dataFilePath;
std::string calcFilePath;
char *copyDestination = nullptr;
char *copySource = nullptr;

std::string joined(const char *folder, const std::string &name)
{
    std::string path = folder != nullptr ? folder : "";
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + name;
}

// Writes the current data into path through a temporary file beside it, renamed over path
// after a complete write. 1 without a writer, when disabled or when the file cannot be made;
// otherwise the writer's result (1 as well when the file could not be completed).
int writeData(const std::string &path)
{
    if (backupWriter == nullptr || !backupsEnabled || path.empty())
        return 1;
    std::vector<char> temporary(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return 1;
    FILE *fp = ::fdopen(fd, "w");
    if (fp == nullptr) {
        ::close(fd);
        std::remove(temporary.data());
        return 1;
    }
    int result = backupWriter(fp);
    if (std::fclose(fp) != 0 && result == 0)
        result = 1;
    if (result != 0) {
        std::remove(temporary.data());
        return result;
    }
    // The new file gets the old one's permissions, or those of a newly created file.
    struct stat info;
    ::chmod(temporary.data(), ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644);
    if (std::rename(temporary.data(), path.c_str()) != 0) {
        std::remove(temporary.data());
        return 1;
    }
    return 0;
}

int readWith(BACKUP_IO callback, const std::string &path)
{
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (fp == nullptr)
        return 1;
    const int result = callback != nullptr ? callback(fp) : 1;
    std::fclose(fp);
    return result;
}

void removeFile(const std::string &path)
{
    if (!path.empty())
        std::remove(path.c_str());
}

// The current data into the comparison file, compared with path: 0 the same, else 1.
int dataDiffersFrom(const std::string &path)
{
    if (writeData(comparePath) != 0)
        return 1;
    return Compare_Files(path.c_str(), comparePath.c_str());
}

bool askRestore()
{
    // The minimal sheet makes the question the property-sheet engine's foreground window.
    {
        ScopedPropSheet sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
    }
    Init_Message();
    Fill_Message("Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend");
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1"
                 "en.");
    Fill_Message("");
    Fill_Message("Soll die tempor\x84re Sicherung anstelle der");
    Fill_Message("\x84lteren regul\x84ren Sicherung geladen werden?");
    Set_Message_Symbol(3, 1, 0, 0);
    return Answer_is_Yes(1) != 0;
}

} // namespace

void Init_Backup(BACKUP_IO reader, BACKUP_IO writer, const char *folder, const char *name,
                 const char *data_path, const char *calc_path)
{
    backupReader = reader;
    backupWriter = writer;
    const std::string base = name != nullptr ? name : "";
    backupPath = joined(folder, base + ".bak");
    calcBackupPath = joined(folder, base + ".clcbak");
    comparePath = joined(folder, base + ".cmp");
    if (data_path != nullptr)
        dataFilePath = data_path;
    if (calc_path != nullptr)
        calcFilePath = calc_path;
}

void Init_Backup_In_Folder(BACKUP_IO reader, BACKUP_IO writer, const char *folder,
                           const char *name, const char *data_name, const char *calc_name)
{
    const std::string data = joined(folder, data_name != nullptr ? data_name : "");
    const std::string calc = joined(folder, calc_name != nullptr ? calc_name : "");
    Init_Backup(reader, writer, folder, name, data.c_str(), calc.c_str());
}

void Disable_Backups(void)
{
    backupsEnabled = 0;
}

int Backup_Exists(void)
{
    return File_Exists(backupPath.c_str());
}

int Write_Backup(void)
{
    return writeData(backupPath);
}

int Write_Calc_Backup(void)
{
    return writeData(calcBackupPath);
}

int Write_Backup_To(const char *path)
{
    return writeData(path != nullptr ? path : "");
}

FILE *Open_Backup(void)
{
    if (!backupsEnabled || !Backup_Exists())
        return nullptr;
    return std::fopen(backupPath.c_str(), "r");
}

int Read_Backup(BACKUP_IO callback)
{
    return readWith(callback, backupPath);
}

int Read_Calc_Backup(BACKUP_IO callback)
{
    return readWith(callback, calcBackupPath);
}

int Read_File_With(BACKUP_FILE_IO callback, const char *path)
{
    FILE *fp = path != nullptr ? std::fopen(path, "r") : nullptr;
    if (fp == nullptr)
        return 1;
    const int result = callback != nullptr ? callback(fp, path) : 1;
    std::fclose(fp);
    return result;
}

int Compare_Files(const char *path_a, const char *path_b)
{
    if (!backupsEnabled || path_a == nullptr || path_b == nullptr)
        return 1;
    return osFilesEqual(path_a, path_b) ? 0 : 1;
}

int Data_Differs_From(const char *path)
{
    return path != nullptr ? dataDiffersFrom(path) : 1;
}

int Backup_Differs(void)
{
    return dataDiffersFrom(backupPath);
}

int Data_File_Differs(void)
{
    return dataDiffersFrom(dataFilePath);
}

int Calc_Backup_Differs(void)
{
    if (!backupsEnabled || (!calcFilePath.empty() && !File_Exists(calcFilePath.c_str())))
        return 1;
    return dataDiffersFrom(calcBackupPath);
}

int Remove_Backup(void)
{
    if (backupsEnabled)
        removeFile(backupPath);
    return 0;
}

int Remove_Calc_Backup(void)
{
    if (backupsEnabled)
        removeFile(calcBackupPath);
    return 0;
}

int Remove_Backups(void)
{
    if (backupsEnabled) {
        removeFile(backupPath);
        removeFile(calcBackupPath);
        removeFile(comparePath);
    }
    return 0;
}

int Offer_Backup_Restore(void)
{
    if (!Backup_Exists())
        return 0;
    int result = 0;
    const bool same = backupsEnabled && dataDiffersFrom(backupPath) == 0;
    if (!same && askRestore()) {
        FILE *fp = Open_Backup();
        int read = 1;
        if (fp != nullptr) {
            read = backupReader != nullptr ? backupReader(fp) : 1;
            std::fclose(fp);
        }
        if (read != 0) {
            // Put_Error adds the "!" itself.
            Put_Error("Datensatz der tempor\x84ren Sicherung nicht lesbar");
            result = 1;
        }
    }
    Remove_Backups();
    return result;
}

int File_Exists(const char *path)
{
    return path != nullptr && osAccess(path, 0) == 0 ? 1 : 0;
}

int Copy_Text_File(const char *destination, const char *source)
{
    if (destination == nullptr || source == nullptr)
        return 1;
    return KVTCopyFile(source, destination, 0) ? 0 : 1;
}

int Copy_Component_Text_File(const char *destination_suffix, const char *source_suffix)
{
    // KVTComponentFile returns a shared buffer: take a copy of each name before the next one.
    const char *name = KVTComponentFile(destination_suffix);
    if (name == nullptr)
        return 1;
    char *destination = Safe_Strdup(name);
    name = KVTComponentFile(source_suffix);
    char *source = name != nullptr ? Safe_Strdup(name) : nullptr;
    if (destination == nullptr || source == nullptr) {
        Safe_Free(&destination);
        Safe_Free(&source);
        return 1;
    }
    Safe_Free(&copyDestination);
    Safe_Free(&copySource);
    copyDestination = destination;
    copySource = source;
    return Copy_Text_File(copyDestination, copySource);
}

void Get_Component_Copy_Names(const char **destination, const char **source)
{
    if (destination != nullptr)
        *destination = copyDestination;
    if (source != nullptr)
        *source = copySource;
}
