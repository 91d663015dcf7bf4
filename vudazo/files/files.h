// Disk and file services over MS-DOS: drives, directories, names, attributes, time stamps,
// handle-based transfers and whole-file operations.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 DOSVER(SEGPTR major, SEGPTR minor);
INT16 DOSVERTRUE(SEGPTR version, SEGPTR revision, SEGPTR flags);

INT16 DRVGET();
INT16 DRVSET(SEGPTR drive);
LONG DRVSPACE(INT16 drive);
LONG DRVFREE(INT16 drive);
INT16 DRVSTAT(INT16 drive, SEGPTR sectorsPerCluster, SEGPTR availableClusters, SEGPTR bytesPerSector,
              SEGPTR totalClusters);
INT16 VALIDDRV(SEGPTR drive);
INT16 VERIFYGET();
INT16 VERIFYSET(INT16 flag);

INT16 SUBDIRMK(SEGPTR name);
INT16 SUBDIRCH(SEGPTR name);
INT16 SUBDIRRM(SEGPTR name);

INT16 VALFILENAME(SEGPTR name, SEGPTR dosResult);
HostString VLABELGET(SEGPTR drive);

INT16 FATTRGET(SEGPTR name, SEGPTR attributes);
INT16 FATTRSET(SEGPTR name, LONG attributes);

INT16 FDATEGET(SEGPTR name, SEGPTR month, SEGPTR day, SEGPTR year);
INT16 FDATESET(SEGPTR name, INT16 month, INT16 day, INT16 year);
INT16 FTIMEGET(SEGPTR name, SEGPTR hour, SEGPTR minute, SEGPTR second);
INT16 FTIMESET(SEGPTR name, INT16 hour, INT16 minute, INT16 second);

LONG FSIZEN(SEGPTR name);
INT16 FEXISTS(SEGPTR name);
INT16 FILEDNE(SEGPTR name);
INT16 FDELETE(SEGPTR name);
INT16 FRENAME(SEGPTR oldName, SEGPTR newName);

INT16 FOPEN(SEGPTR name, SEGPTR handle);
INT16 FOPENW(SEGPTR name, SEGPTR handle);
INT16 FCREAT(SEGPTR name, SEGPTR handle);
INT16 FUNIQUE(SEGPTR path, INT16 attributes, SEGPTR handle);
INT16 FCLOSE(SEGPTR handle);
INT16 FFLUSH(INT16 handle);
LONG FSETPTR(INT16 handle, LONG record, INT16 recordLength);
INT16 FEOF(INT16 handle);
LONG FSIZEH(INT16 handle);

INT16 FRECGET(INT16 handle, INT16 recordLength, SEGPTR record);
INT16 FRECPUT(INT16 handle, INT16 recordLength, SEGPTR record);
INT16 FRECGETA(INT16 handle, INT16 records, INT16 recordLength, SEGPTR first);
INT16 FRECPUTA(INT16 handle, INT16 records, INT16 recordLength, SEGPTR first);
INT16 FREADARRAY(SEGPTR buffer, INT16 handle, SEGPTR count);
INT16 FWRITEARRAY(SEGPTR buffer, INT16 handle, SEGPTR count);
INT16 FREADBYTE(INT16 handle, SEGPTR variable);
INT16 FWRITEBYTE(INT16 handle, SEGPTR variable);
INT16 FREADSTR(HostString text, INT16 handle, SEGPTR count);
INT16 FWRITESTR(HostString text, INT16 handle, SEGPTR count);

INT16 FCOPY(SEGPTR source, SEGPTR destination);
INT16 FMOVE(SEGPTR source, SEGPTR destination);
INT16 FREP(SEGPTR source, SEGPTR destination);
INT16 FILELOAD(SEGPTR name, SEGPTR size, HostString text);

INT16 LCOUNT(SEGPTR name);
INT16 FCOUNT(SEGPTR pattern);
INT16 SUBDIRCOUNT(SEGPTR pattern);
INT16 SUBDIREXIST(SEGPTR pattern);

}  // namespace vudazo
