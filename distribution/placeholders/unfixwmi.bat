@echo off
rem Demonstration edition: stands in for the WMI repair script and changes nothing.
echo Mendara for RAID 5 ( Demo ): the WMI repository is left as it is.
