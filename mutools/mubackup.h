// Temporary backups of the data being edited, and plain text-file copies.
//
// While the user edits a component the program writes the current data into a backup beside
// the regular data file ("<name>.bak"); a regular end removes it. At the next start a backup
// that differs from the current data tells of an irregular end, and the user is asked whether
// to load it instead. A second backup ("<name>.clcbak") holds the state of the last
// calculation; "<name>.cmp" is the scratch file of the comparisons. The data itself is written
// and read by two callbacks of the program; this module only knows files and streams.
//
// Backups are on from the start; Disable_Backups switches them off for good, and then every
// operation that writes, compares or removes backups does nothing and returns 1 (writing,
// comparing) or 0 (removing). A backup is written into a temporary file beside it and renamed
// over it only after a complete write, so a failed write leaves the previous backup. Every
// stream opened here is closed before the operation returns.
#pragma once

#include <cstdio>

// Reader and writer of the program's data: 0 when the data was read or written.
typedef int (*BACKUP_IO)(FILE *fp);
// A reader that also receives the path of the file.
typedef int (*BACKUP_FILE_IO)(FILE *fp, const char *path);

// Stores the callbacks and forms the three backup paths from folder and name (joined with '/'
// unless the folder is empty or ends with one); a data or calculation file path given
// replaces the previous one, null leaves it.
void Init_Backup(BACKUP_IO reader, BACKUP_IO writer, const char *folder, const char *name,
                 const char *data_path, const char *calc_path);
// As Init_Backup with the data and calculation files named inside the folder.
void Init_Backup_In_Folder(BACKUP_IO reader, BACKUP_IO writer, const char *folder,
                           const char *name, const char *data_name, const char *calc_name);
void Disable_Backups(void);

// 1 when the backup file exists.
int Backup_Exists(void);
// The current data into the backup (the calculation backup, the given file): 1 without a
// writer, when disabled or when the file cannot be written; otherwise the writer's result.
int Write_Backup(void);
int Write_Calc_Backup(void);
int Write_Backup_To(const char *path);
// The backup opened for reading when backups are on and it exists; else null.
FILE *Open_Backup(void);
// When the file exists and opens: the callback's result (the stream closed after it); else 1.
int Read_Backup(BACKUP_IO callback);
int Read_Calc_Backup(BACKUP_IO callback);
int Read_File_With(BACKUP_FILE_IO callback, const char *path);
// 0 when both files open and hold the same bytes; 1 otherwise and when backups are off.
int Compare_Files(const char *path_a, const char *path_b);
// Writes the current data into the comparison file and compares the given file with it: 0 the
// same, 1 different or on any failure.
int Data_Differs_From(const char *path);
int Backup_Differs(void);
int Data_File_Differs(void);
// 1 when the calculation file path is set and that file does not exist, or when disabled;
// otherwise whether the calculation backup differs from the current data.
int Calc_Backup_Differs(void);
// Remove the backup, the calculation backup, or those two and the comparison file (when on).
// Return 0.
int Remove_Backup(void);
int Remove_Calc_Backup(void);
int Remove_Backups(void);
// The start-up question: when a backup exists that differs from the current data, asks the
// user whether to load it and reads it with the reader on yes. The backup files are removed
// afterwards either way. 0, or 1 when the backup was chosen but could not be read.
int Offer_Backup_Restore(void);

// 1 when the file exists.
int File_Exists(const char *path);
// Copies the source file into the destination: 0 on success, 1 when it fails (the
// destination is never left half written).
int Copy_Text_File(const char *destination, const char *source);
// The same for two component files named by their suffixes; the two full names are kept
// (Get_Component_Copy_Names) until the next copy.
int Copy_Component_Text_File(const char *destination_suffix, const char *source_suffix);
void Get_Component_Copy_Names(const char **destination, const char **source);
