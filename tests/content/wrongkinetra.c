/* A libkinetra.so without CONVERTDAT, to test the binding's missing-routine path. */
int WEP(int exitType)
{
    (void)exitType;
    return 1;
}
